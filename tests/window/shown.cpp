#include "shown.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sdl {

std::optional<Picture> Shown(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.Row(y)[x] = {static_cast<Uint8>((pixel & image->red_mask) >> 16),
                           static_cast<Uint8>((pixel & image->green_mask) >> 8),
                           static_cast<Uint8>(pixel & image->blue_mask), SDL_ALPHA_OPAQUE};
    }
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace sdl
