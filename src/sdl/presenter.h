#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <span>

namespace sdl {

// Shows only the given parts of a frame in a window, and leaves the rest of the window as it is. Worth it
// without a graphics card, where showing the whole window each frame costs more than drawing it.
class Presenter {
 public:
  // Stands in for the presenter's own way of putting a part in the window, so that a test may have the X
  // server refuse it: true where it did something in its place.
  using PutPart = std::function<bool(const SDL_Rect& part)>;

  virtual ~Presenter() = default;
  // Null where the window cannot show parts, or where a graphics card draws.
  static std::unique_ptr<Presenter> For(SDL_Renderer* renderer, PutPart put = {});

  // `frame` is a texture of the renderer that it draws into, as large as the window; the parts are in its
  // pixels from its top left. False where the window refused them, as when it has gone.
  virtual bool Show(SDL_Texture* frame, std::span<const SDL_Rect> parts) = 0;
};

}  // namespace sdl
