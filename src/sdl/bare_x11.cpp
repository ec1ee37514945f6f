/*
 * Tells whether a window is on an X11 display without a window manager, and reads or sets its
 * frame there through Xlib. The public functions start from X11Of; under another video system they
 * return false or no frame, or do nothing.
 */
#include "sdl/bare_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace sdl {
namespace {

struct X11Window {
  ::Display* display = nullptr;
  ::Window window = 0;
};

std::optional<X11Window> X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks the version filled in here and refuses the query without it.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// The sign that a window manager of today leaves on the root window.
bool HasWindowManager(::Display* display) {
  // True means that the atom is only looked up, not created, so None shows that nothing on this
  // server has used the name.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &count, &left, &data);
  if (data != nullptr) XFree(data);
  // A missing property also returns Success, but with type None and no items, so the status alone
  // proves nothing.
  return status == Success && type == XA_WINDOW && count == 1;
}

}  // namespace

bool IsOnBareX11(SDL_Window* window) {
  const auto x11 = X11Of(window);
  return x11 && !HasWindowManager(x11->display);
}

std::optional<SDL_Rect> X11Frame(SDL_Window* window) {
  const auto x11 = X11Of(window);
  XWindowAttributes attributes{};
  if (!x11 || XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return std::nullopt;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  // The position in `attributes` is relative to the parent window, so the window's origin is
  // translated to the root.
  XTranslateCoordinates(x11->display, x11->window, attributes.root, 0, 0, &x, &y, &child);
  return SDL_Rect{x, y, attributes.width, attributes.height};
}

// SDL learns the new size from the server's answer, as after any resize.
void PlaceOnX11(SDL_Window* window, SDL_Rect frame) {
  const auto x11 = X11Of(window);
  // X answers a width or height of 0 with an error, and a negative one would turn into a huge
  // unsigned number.
  if (!x11 || frame.w <= 0 || frame.h <= 0) return;
  XMoveResizeWindow(x11->display, x11->window, frame.x, frame.y, static_cast<unsigned>(frame.w),
                    static_cast<unsigned>(frame.h));
  XRaiseWindow(x11->display, x11->window);
  // Xlib buffers requests; this sends them now without waiting for a reply.
  XFlush(x11->display);
}

}  // namespace sdl
