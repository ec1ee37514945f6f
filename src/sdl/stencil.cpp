/*
 * Turns a stencil picture into a convex outline and cuts polygons to it. StencilOutlines traces
 * the picture in a unit square, keeps that result, and places it in the window anew for each Find.
 * A Mask made from an outline in pixels then splits a polygon into a solid core and, when
 * feathered, a rim of pieces whose opacity falls towards the edge. An empty outline stands for a
 * stencil that shows nothing.
 */
#include "sdl/stencil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "sdl/picture.h"

namespace sdl {

using engine::Vec2;

namespace {

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The ends of every row's run of pixels above the threshold, in the unit square with y up.
std::vector<Vec2> RowEnds(const Picture& picture, engine::Rect area, float threshold) {
  const SDL_Rect whole{0, 0, picture.Width(), picture.Height()};
  const SDL_Rect wanted{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
  SDL_Rect part{};
  // An area that reaches past the picture is cut to it, and one wholly outside gives no points.
  if (!SDL_IntersectRect(&whole, &wanted, &part)) return {};

  const auto shows = [threshold](SDL_Color pixel) { return static_cast<float>(pixel.a) / 255 > threshold; };
  std::vector<Vec2> ends;
  for (int y = 0; y < part.h; ++y) {
    const std::span row = picture.Row(part.y + y).subspan(part.x, part.w);
    // For a row of five pixels where 1 to 3 show, left is 1 and right is 4, one past the last.
    // Where none shows, left is 5 and right is 0, so the row is skipped.
    const auto left = std::find_if(row.begin(), row.end(), shows) - row.begin();
    const auto right = row.rend() - std::find_if(row.rbegin(), row.rend(), shows);
    if (left >= right) continue;
    for (const auto x : {left, right}) {
      // Both the upper and lower edge of the row are added, so that the hull takes in whole pixels
      // and even a single row has height.
      for (const int edge : {y, y + 1}) {
        ends.push_back({static_cast<float>(x) / area.width, 1 - static_cast<float>(edge) / area.height});
      }
    }
  }
  return ends;
}

// Without a texture the whole unit square shows. A picture that fails to load gives an empty
// outline instead of an exception.
Outline Trace(const engine::PushStencil& command) {
  const engine::DrawQuad& stencil = command.stencil;
  if (!stencil.texture) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  try {
    return ConvexHull(RowEnds(Picture(stencil.texture->file), stencil.pixels, command.alpha_threshold));
  } catch (const Failure& failure) {
    engine::log::Warning("a stencil is left out: {}", failure.what());
    return {};
  }
}

// Every corner moved towards the middle.
Outline Shrunk(Outline outline, float pixels) {
  Vec2 middle;
  for (const Vec2 corner : outline) middle = middle + corner * (1.f / static_cast<float>(outline.size()));
  for (Vec2& corner : outline) {
    // The divisor is at least twice `pixels`, so a corner goes at most halfway and never past the
    // middle. With 2 pixels, a corner 10 away moves by 2, and one 3 away by 2/4 of its distance,
    // 1.5.
    corner = corner + (middle - corner) * (pixels / std::max(Distance(corner, middle), 2 * pixels));
  }
  return outline;
}

}  // namespace

// Without a feather the outer outline stays empty, so Cut makes no rim and the inner outline is
// the full one.
Mask::Mask(const Outline& outline, float feather)
    : outer_(feather > 0 ? outline : Outline{}), inner_(feather > 0 ? Shrunk(outline, feather) : outline) {}

void Mask::Cut(const Polygon& polygon, std::vector<Polygon>& pieces) const {
  if (Polygon core = Intersect(polygon, inner_); !core.empty()) pieces.push_back(std::move(core));

  // Corner i of the inner outline comes from corner i of the outer one, so each outer edge and its
  // inner partner bound one four-sided strip of the rim.
  for (std::size_t i = 0; i < outer_.size(); ++i) {
    const std::size_t next = (i + 1) % outer_.size();
    const float depth = Side(outer_[i], outer_[next], inner_[i]);
    // Also keeps the division below from meeting a zero depth.
    if (depth <= 0) continue;
    Polygon rim = Intersect(polygon, std::array{outer_[i], outer_[next], inner_[next], inner_[i]});
    for (Vertex& vertex : rim) {
      // Multiplied, not set, so that a fade already in the polygon is kept. A vertex on the outer
      // edge gets 0, one halfway in 0.5, and one at the inner corner's depth 1.
      vertex.opacity *= std::clamp(Side(outer_[i], outer_[next], vertex.position) / depth, 0.f, 1.f);
    }
    if (!rim.empty()) pieces.push_back(std::move(rim));
  }
}

// Three corners span the stencil, so a unit point of {1, 1} lands on right + top - origin; the
// fourth corner is not read.
Outline StencilOutlines::Find(const engine::PushStencil& command, const Viewport& viewport) {
  const auto& [origin, right, opposite, top] = command.stencil.corners;
  std::vector<Vec2> points;
  for (const Vec2 unit : UnitOutline(command)) {
    points.push_back(viewport.ToPixels(origin + (right - origin) * unit.x + (top - origin) * unit.y));
  }
  // A mirrored stencil winds the other way; the hull puts that right.
  return ConvexHull(std::move(points));
}

const Outline& StencilOutlines::UnitOutline(const engine::PushStencil& command) {
  const engine::Rect& area = command.stencil.pixels;
  const auto [entry, is_new] = outlines_.try_emplace(
      Key{command.stencil.texture, area.x, area.y, area.width, area.height, command.alpha_threshold});
  // An empty result is kept too, so a picture that failed is not loaded or logged again for the
  // same key.
  if (is_new) entry->second = Trace(command);
  return entry->second;
}

}  // namespace sdl
