#include "sdl/lost_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sdl {
namespace {

// Xlib has one handler for the whole program.
::Display* display_of_followed = nullptr;
::Window followed = 0;
bool lost = false;
XErrorHandler earlier = nullptr;

int TakeRefusal(::Display* display, XErrorEvent* error) {
  if (lost || (followed != 0 && error->resourceid == followed)) {
    lost = true;
    return 0;
  }
  return earlier != nullptr ? earlier(display, error) : 0;
}

}  // namespace

void PrepareForLoss() {
  if (const XErrorHandler before = XSetErrorHandler(TakeRefusal); before != TakeRefusal) earlier = before;
}

void FollowLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  display_of_followed = info.info.x11.display;
  followed = info.info.x11.window;
  lost = false;
}

// A window that is destroyed is unmapped first, which SDL tells as hidden. Then whether it is still there is
// asked once, and a refusal of the question says that it is not.
bool IsLost(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN && followed != 0 &&
      !lost) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_of_followed, followed, &attributes);
  }
  return IsLost();
}

bool IsLost() { return lost; }

void BeforeDestroying() {
  if (!lost || followed == 0) return;
  // Found first in the queue, and harmless where SDL does not wait for it.
  XEvent unmapped{};
  unmapped.xunmap = {
      .type = UnmapNotify, .display = display_of_followed, .event = followed, .window = followed};
  XPutBackEvent(display_of_followed, &unmapped);
}

}  // namespace sdl
