#pragma once

#include <SDL.h>

#include <optional>

#include "sdl/picture.h"

namespace sdl {

// What the X server holds of the window: what a player sees. Empty on another video driver.
std::optional<Picture> Shown(SDL_Window* window);

}  // namespace sdl
