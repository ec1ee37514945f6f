#pragma once

#include <functional>

#include "engine/layout/scope.h"
#include "engine/xml_file.h"

namespace engine {

using ElementVisitor = std::function<void(pugi::xml_node, const Scope&)>;

// Visits the children of `parent` as `repeat` and `if` have them. An Error is blamed on the child's line.
void Unroll(const XmlFile& file, pugi::xml_node parent, const Scope& scope, const ElementVisitor& visit);

}  // namespace engine
