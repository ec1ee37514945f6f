#pragma once

#include "sdl/handles.h"

namespace sdl {

// A window that no display shows.
class OffscreenWindow {
 public:
  OffscreenWindow(int width, int height);

  SDL_Window* Get() const { return window_.get(); }

 private:
  Subsystem video_;
  WindowPtr window_;
};

}  // namespace sdl
