#pragma once

#include <string_view>

#include "engine/layout/blueprint.h"
#include "engine/layout/element.h"

namespace engine {

// What each element and attribute of a layout does. One that is unknown or malformed is an Error.
Recipe NodeRecipe(std::string_view kind, const Element& element);
Recipe LayoutRecipe(const LayoutPlan& plan, const Element& element);

}  // namespace engine
