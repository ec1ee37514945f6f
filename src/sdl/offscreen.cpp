#include "sdl/offscreen.h"

#include "sdl/memory.h"

namespace sdl {
namespace {

Subsystem StartOffscreenVideo() {
  TuneHeap();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads the events, so SDL must not turn an interrupt into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return {SDL_INIT_VIDEO, "cannot draw without a display"};
}

}  // namespace

OffscreenWindow::OffscreenWindow(int width, int height)
    : video_(StartOffscreenVideo()),
      window_(Require(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN),
                      "cannot draw without a display")) {}

}  // namespace sdl
