#pragma once

#include <SDL_rect.h>

#include "engine/geometry.h"

namespace sdl {

// As the window opens.
inline constexpr SDL_Point kWindowSize{1280, 768};
inline constexpr engine::Rect kDesignArea{0, 0, engine::kDesignSize.width, engine::kDesignSize.height};

// Where the design area lies in a window: as large as fits, and centred between black bars.
// Pixels count from the window's top left, y down.
class Viewport {
 public:
  Viewport(int width, int height);

  // Pixels a point.
  float Density() const { return density_; }
  engine::Vec2 ToPixels(engine::Vec2 point) const;
  SDL_Rect ToPixels(engine::Rect rect) const;
  engine::Vec2 ToPoints(engine::Vec2 pixel) const;

 private:
  float density_;
  engine::Vec2 origin_;
};

}  // namespace sdl
