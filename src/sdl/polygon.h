#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"

namespace sdl {

struct Vertex {
  engine::Vec2 position;  // in pixels
  engine::Vec2 uv;
  float opacity = 1;
};

// Polygons are convex throughout.
using Polygon = std::vector<Vertex>;
using Outline = std::vector<engine::Vec2>;

constexpr float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive when `point` is on the side of the line that the inside of a `ConvexHull` is on. Divided by the
// line's length, it is the distance.
constexpr float Side(engine::Vec2 from, engine::Vec2 to, engine::Vec2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

Outline ConvexHull(std::vector<engine::Vec2> points);
float AreaOf(std::span<const engine::Vec2> outline);
// The part of the polygon inside the outline, which winds like a `ConvexHull`. Empty if there is none.
Polygon Intersect(Polygon polygon, std::span<const engine::Vec2> outline);

}  // namespace sdl
