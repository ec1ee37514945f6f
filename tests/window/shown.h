#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "sdl/picture.h"

namespace sdl {

// What the X server holds of the window: what a player sees. Empty on another video driver.
std::optional<Picture> Shown(SDL_Window* window);

// How two pictures of one size differ: in how many pixels, by how much at most in a channel, and where first.
struct Difference {
  int pixels = 0;
  int most = 0;
  SDL_Point first{-1, -1};
};
Difference Compare(const Picture& patched, const Picture& whole);

// The X requests that the presenter makes, made by hand, so that a test can have the server refuse some.
// While it lives, the refusals that would reach Xlib's own handler, which ends the program, are counted
// instead.
class XRequests {
 public:
  // Once the renderer has made the window its own. Throws on another video driver.
  explicit XRequests(SDL_Window* window);
  ~XRequests();
  XRequests(const XRequests&) = delete;
  XRequests& operator=(const XRequests&) = delete;

  // One that the server takes, and one that it refuses. Neither waits for the server.
  void DoNothing() const;
  void MapNoSuchWindow() const;
  // Waits for the server to answer all of them.
  void Sync() const;
  static int ErrorsForXlib();

 private:
  struct Side;
  std::unique_ptr<Side> side_;
};

}  // namespace sdl
