#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "native/layer.h"

namespace game {

// Initialises every module and starts the game on the current stage. On a new stage, it is a fresh run.
// What a handler throws is logged with its traceback, and then given to `on_error`.
void StartUp(native::Layer& layer, std::uint64_t seed, std::function<void(std::string_view)> on_error = {});

}  // namespace game
