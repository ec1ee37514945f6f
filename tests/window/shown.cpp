/*
 * Reads a window's pixels back from the X server, compares two such pictures, and counts the
 * errors that the server reports while an XRequests lives. Reading and XRequests both take the
 * display and window from SDL, and both need the X11 driver: the one returns nothing without it,
 * the other throws. The count is a global, because Xlib passes its handler no data of the
 * caller's, so two XRequests alive at once would share it.
 */
#include "shown.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sdl {

std::optional<Picture> Shown(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to learn which layout the caller was built with, so it
  // is set before the call.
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
      // The shifts fit masks of 0xFF0000, 0xFF00 and 0xFF: pixel 0x336699 becomes 0x33, 0x66,
      // 0x99.
      picture.Row(y)[x] = {static_cast<Uint8>((pixel & image->red_mask) >> 16),
                           static_cast<Uint8>((pixel & image->green_mask) >> 8),
                           static_cast<Uint8>(pixel & image->blue_mask), SDL_ALPHA_OPAQUE};
    }
  }
  XDestroyImage(image);
  return picture;
}

Difference Compare(const Picture& patched, const Picture& whole) {
  Difference difference;
  for (int y = 0; y < patched.Height(); ++y) {
    for (int x = 0; x < patched.Width(); ++x) {
      const SDL_Color a = patched.Row(y)[x];
      const SDL_Color b = whole.Row(y)[x];
      // Alpha is left out. (10, 20, 30) against (12, 20, 25) gives 5.
      const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (most == 0) continue;
      // Rows are scanned from the top, so the first difference is the leftmost one in the highest
      // row that differs.
      if (difference.pixels++ == 0) difference.first = {x, y};
      difference.most = std::max(difference.most, most);
    }
  }
  return difference;
}

namespace {

int errors_for_xlib = 0;

int CountError(Display* /*display*/, XErrorEvent* /*error*/) {
  ++errors_for_xlib;
  return 0;
}

}  // namespace

struct XRequests::Side {
  Display* display = nullptr;
  Window window = 0;
  XErrorHandler before = nullptr;
};

XRequests::XRequests(SDL_Window* window) : side_(std::make_unique<Side>()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("not a window on X");
  }
  side_->display = info.info.x11.display;
  side_->window = info.info.x11.window;
  errors_for_xlib = 0;
  side_->before = XSetErrorHandler(CountError);
}

XRequests::~XRequests() {
  // Errors arrive some time after their requests. Waiting here has those of earlier requests
  // counted before the old handler is back.
  Sync();
  XSetErrorHandler(side_->before);
}

void XRequests::DoNothing() const { XNoOp(side_->display); }

void XRequests::MapNoSuchWindow() const { XMapWindow(side_->display, 1); }

// False keeps the events that are waiting in the queue; True would throw them away.
void XRequests::Sync() const { XSync(side_->display, False); }

int XRequests::ErrorsForXlib() { return errors_for_xlib; }

}  // namespace sdl
