#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <span>

namespace sdl {

// Shows only the given parts of what has been drawn in a window, and leaves the rest of the window as it is.
// Worth it without a graphics card, where showing the whole window each frame costs more than drawing it.
class Presenter {
 public:
  // Puts a part of what has been drawn in the window, in pixels from its bottom left, as GLX counts them.
  using PutPart = std::function<void(int x, int y, int width, int height)>;

  virtual ~Presenter() = default;
  // Null where the window cannot show parts, or where a graphics card draws. `put` stands in for the driver's
  // own way, so that a test may have the X server refuse it.
  static std::unique_ptr<Presenter> For(SDL_Renderer* renderer, PutPart put = {});

  // In pixels from the window's top left, inside the window as it was drawn for. False where the window
  // refused them: it changed size after the driver last looked at it, and the driver drew for the other size.
  virtual bool Show(std::span<const SDL_Rect> parts) = 0;
  // All of it, which also makes the driver look at the window's size again.
  virtual void ShowWhole() = 0;
};

}  // namespace sdl
