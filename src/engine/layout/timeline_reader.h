#pragma once

#include "engine/layout/blueprint.h"
#include "engine/layout/scope.h"
#include "engine/xml_file.h"

namespace engine {

// Reads a <timeline> whose targets are among the nodes of `plan`.
Timeline ReadTimeline(const XmlFile& file, pugi::xml_node node, const Scope& scope, const LayoutPlan& plan);

}  // namespace engine
