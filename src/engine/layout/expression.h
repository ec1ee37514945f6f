#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Works out + - * / %, brackets and floor(). A malformed expression, or one with no finite value, is an
// Error.
float Evaluate(std::string_view expression, const std::function<float(std::string_view name)>& variable);

}  // namespace engine
