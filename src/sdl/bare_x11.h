#pragma once

#include <SDL.h>

#include <optional>

// Where no window manager runs on an X server, nobody grants a request for full screen, yet SDL takes it as
// granted and draws for the display's size. There the window is moved and sized by hand, so that what SDL
// draws for is the window's real drawable.
namespace sdl {

// On another video driver, or with a window manager, false.
bool IsOnBareX11(SDL_Window* window);
// The window's drawable, in the screen's pixels.
std::optional<SDL_Rect> X11Frame(SDL_Window* window);
void PlaceOnX11(SDL_Window* window, SDL_Rect frame);

}  // namespace sdl
