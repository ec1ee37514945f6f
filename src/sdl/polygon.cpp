/*
 * Builds convex outlines, measures them and clips polygons to them, with the sign of `Side`
 * deciding what is inside. `Intersect` cuts the polygon along one outline edge after another, each
 * cut working on what the last one left. An outline wound the other way would keep the wrong side
 * of each edge.
 */
#include "sdl/polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sdl {

using engine::Vec2;

namespace {

Vertex Between(const Vertex& a, const Vertex& b, float share) {
  return {a.position + (b.position - a.position) * share, a.uv + (b.uv - a.uv) * share,
          std::lerp(a.opacity, b.opacity, share)};
}

void CutAlong(Vec2 from, Vec2 to, const Polygon& polygon, Polygon& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& vertex = polygon[i];
    const Vertex& next = polygon[(i + 1) % polygon.size()];
    const float side = Side(from, to, vertex.position);
    const float next_side = Side(from, to, next.position);
    if (side >= 0) kept.push_back(vertex);
    // Only a strict crossing adds a corner, as one lying on the line is kept already. Sides of 3
    // and -1 give a share of 3 / 4.
    if (side * next_side < 0) kept.push_back(Between(vertex, next, side / (side - next_side)));
  }
}

// One half of the hull of sorted points, without its last point.
void AppendChain(const std::vector<Vec2>& points, Outline& hull) {
  const std::size_t start = hull.size();
  for (const Vec2 point : points) {
    while (hull.size() >= start + 2 && Side(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
    hull.push_back(point);
  }
  // The other chain begins with this point, so keeping it would double it.
  hull.pop_back();
}

}  // namespace

Outline ConvexHull(std::vector<Vec2> points) {
  if (points.size() < 3) return {};
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Outline hull;
  AppendChain(points, hull);
  std::ranges::reverse(points);
  AppendChain(points, hull);
  // Points all on one line leave one point per chain, two in all, hence no hull.
  return hull.size() < 3 ? Outline{} : hull;
}

float AreaOf(std::span<const Vec2> outline) {
  float twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

Polygon Intersect(Polygon polygon, std::span<const Vec2> outline) {
  if (outline.empty()) return {};
  Polygon kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    CutAlong(outline[i], outline[(i + 1) % outline.size()], polygon, kept);
    if (kept.size() < 3) return {};
    std::swap(polygon, kept);
  }
  return polygon;
}

}  // namespace sdl
