/*
 * Works out the rectangle and transform arithmetic that needs more than a line: overlap, placing,
 * bounding and undoing a transform.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::Length() const { return std::hypot(x, y); }

Rect Rect::Intersection(Rect other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  const float right = std::min(x + width, other.x + other.width);
  const float top = std::min(y + height, other.y + other.height);
  // Clamped so that rectangles that lie apart give a zero size, never a negative one.
  return {left, bottom, std::max(0.F, right - left), std::max(0.F, top - bottom)};
}

Transform Transform::Place(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  // At 90 degrees (1, 0) goes to (0, -1), which is clockwise with y up.
  return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::Bounds(Rect rect) const {
  const Vec2 origin = Apply({rect.x, rect.y});
  const Vec2 across{a * rect.width, b * rect.width};
  const Vec2 up{c * rect.height, d * rect.height};
  // Mirrored or turned sides can point left or down; their negative parts move the corner. A width
  // of 10 at scale -1 moves x by -10 and still measures 10.
  return {origin.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
          origin.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::Inverse() const {
  const float determinant = a * d - b * c;
  // What is scaled to nothing has no inside: every point lands far from it.
  constexpr float kFar = 1e9F;
  // Sends every point to (-kFar, -kFar), and avoids dividing by 0.
  if (determinant == 0) return {0, 0, 0, 0, -kFar, -kFar};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace engine
