#include "sdl/lost_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sdl {
namespace {

// Xlib has one handler for the whole program.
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
  followed = info.info.x11.window;
  lost = false;
  // The news of it comes among the window system's own events.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsLost(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
    const XEvent& x11 = event.syswm.msg->msg.x11.event;
    if (x11.type == DestroyNotify && x11.xdestroywindow.window == followed) lost = true;
  }
  return IsLost();
}

bool IsLost() { return lost; }

}  // namespace sdl
