#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace local {

using engine::Vec2;

// The part of every map on which figures may stand.
inline constexpr engine::Rect kGround{40, 70, 1320, 130};

constexpr Vec2 OnGround(Vec2 point) {
  return {std::clamp(point.x, kGround.x, kGround.x + kGround.width),
          std::clamp(point.y, kGround.y, kGround.y + kGround.height)};
}

// What stands lower on the screen is nearer, and is drawn later.
constexpr int DepthAt(Vec2 point) { return -static_cast<int>(point.y); }

}  // namespace local
