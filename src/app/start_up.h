#pragma once

#include <cstdint>

#include "native/layer.h"

namespace game {

// Initialises every module and starts the game on the current stage. A second call is a fresh run.
void StartUp(native::Layer& layer, std::uint64_t seed);

}  // namespace game
