/*
 * Converts between design points, y up, and window pixels, y down, by one density and one origin
 * that the constructor fixes. A resized window needs a new Viewport.
 */
#include "sdl/viewport.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using engine::kDesignSize;
using engine::Vec2;

namespace {

// Far outside any window, and still safe to add and subtract as an int.
constexpr float kFarthestPixel = 1e6f;

// Clamped first, as a huge float would not fit the int.
int Nearest(float pixel) {
  return static_cast<int>(std::lround(std::clamp(pixel, -kFarthestPixel, kFarthestPixel)));
}

}  // namespace

Viewport::Viewport(int width, int height) {
  const engine::Size window{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  density_ = std::min(window.width / kDesignSize.width, window.height / kDesignSize.height);
  // The pixel of the design area's bottom left corner, hence the plus for y.
  origin_ = {std::round((window.width - kDesignSize.width * density_) / 2),
             std::round((window.height + kDesignSize.height * density_) / 2)};
}

Vec2 Viewport::ToPixels(Vec2 point) const { return origin_ + Vec2{point.x, -point.y} * density_; }

// Edges are rounded, not sizes, so neighbours meet without a gap: edges at 0, 10.4 and 20.8 give
// widths of 10 and 11.
SDL_Rect Viewport::ToPixels(engine::Rect rect) const {
  const Vec2 top_left = ToPixels(Vec2{rect.x, rect.y + rect.height});
  const Vec2 bottom_right = ToPixels(Vec2{rect.x + rect.width, rect.y});
  const int left = Nearest(top_left.x);
  const int top = Nearest(top_left.y);
  return {left, top, Nearest(bottom_right.x) - left, Nearest(bottom_right.y) - top};
}

Vec2 Viewport::ToPoints(Vec2 pixel) const {
  return {(pixel.x - origin_.x) / density_, (origin_.y - pixel.y) / density_};
}

}  // namespace sdl
