/*
 * Collects a frame's polygons in three flat arrays, where a run names a range of shapes and a
 * shape a range of vertices, all in drawing order. After Clear, Add appends to them and lets
 * neighbours of equal material share a run. Report then gives the damage tracker each shape's box,
 * corners and fingerprint, and Paint and PaintBefore replay a range of shapes within an area.
 * Shape indices tie these together: LastHiding returns one, the painting methods take one, and
 * Fingerprints follows the same order after a Report.
 */
#include "sdl/mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <ranges>

#include "sdl/picture.h"

namespace sdl {
namespace {

// Add compares materials through this to decide whether a run goes on. A field left out here would
// let polygons that differ in it be painted with the first one's setting.
bool operator==(const Mesh::Material& a, const Mesh::Material& b) {
  return a.texture == b.texture && a.blend == b.blend && a.covers == b.covers &&
         SDL_RectEquals(&a.clip, &b.clip);
}

// The pixels that a polygon can touch inside the clip.
SDL_Rect BoxOf(std::span<const Vertex> polygon, SDL_Rect clip) {
  const auto extent = [polygon](float engine::Vec2::*axis, int from, int length) {
    const auto along = [axis](const Vertex& vertex) { return vertex.position.*axis; };
    const auto inside = [=](float pixel) {
      // Clamped while still a float, since converting one beyond int's range is undefined. A NaN
      // comes out as `from`, because fmax returns its other argument.
      return static_cast<int>(std::fmin(std::fmax(pixel, from), from + length));
    };
    // Needs at least one vertex: minmax has no result for an empty range.
    const auto [least, most] = std::ranges::minmax(polygon, {}, along);
    // Rounded outwards: x from 10.2 to 20.5 in a clip from 0 to 15 gives 10 and 15. A polygon
    // wholly beside the clip has both ends clamped to one edge, so its box is empty.
    return std::pair(inside(std::floor(along(least))), inside(std::ceil(along(most))));
  };
  const auto [left, right] = extent(&engine::Vec2::x, clip.x, clip.w);
  const auto [top, bottom] = extent(&engine::Vec2::y, clip.y, clip.h);
  return {left, top, right - left, bottom - top};
}

// The pixels that an upright rectangle covers whole inside the clip; none for any other shape.
SDL_Rect HiddenBy(const std::array<engine::Vec2, 4>& corners, SDL_Rect clip) {
  const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&engine::Vec2::x));
  const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&engine::Vec2::y));
  for (const engine::Vec2 corner : corners) {
    // Compared exactly, so even a slight rotation makes the shape hide nothing.
    const bool on_a_side = corner.x == left || corner.x == right;
    const bool on_an_end = corner.y == top || corner.y == bottom;
    if (!on_a_side || !on_an_end) return {};
  }
  // Rounded inwards, as pixels covered in part still show what is below: 10.2 to 20.5 gives 11 and
  // a width of 9. A sliver from 10.2 to 10.8 gives a width of -1, which SDL takes as empty.
  const SDL_Rect inside{static_cast<int>(std::ceil(left)), static_cast<int>(std::ceil(top)),
                        static_cast<int>(std::floor(right) - std::ceil(left)),
                        static_cast<int>(std::floor(bottom) - std::ceil(top))};
  SDL_Rect hidden{};
  return SDL_IntersectRect(&inside, &clip, &hidden) ? hidden : SDL_Rect{};
}

// Mixes a value in as 32-bit words, five for an SDL_Vertex. A type whose size is not a multiple of
// four does not compile.
template <class Plain>
std::uint64_t MixBytes(std::uint64_t fingerprint, const Plain& value) {
  for (const auto word : std::bit_cast<std::array<std::uint32_t, sizeof(Plain) / 4>>(value)) {
    fingerprint = Mix(fingerprint, word);
  }
  return fingerprint;
}

void Use(SDL_Renderer* renderer, const Mesh::Material& material) {
  const SDL_BlendMode mode = material.covers                         ? SDL_BLENDMODE_NONE
                             : material.blend == engine::Blend::kAdd ? SDL_BLENDMODE_ADD
                                                                     : SDL_BLENDMODE_BLEND;
  // SDL_RenderGeometry takes the blend mode from the texture if there is one, and from the
  // renderer otherwise.
  if (material.texture) {
    SDL_SetTextureBlendMode(material.texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, mode);
  }
}

}  // namespace

void Mesh::Clear() {
  runs_.clear();
  shapes_.clear();
  vertices_.clear();
}

void Mesh::Add(const Material& asked, std::span<const Vertex> polygon, engine::Color color,
               const std::optional<std::array<engine::Vec2, 4>>& hides) {
  const SDL_Rect box = BoxOf(polygon, asked.clip);
  // Polygons that touch no pixel are not stored, so shape indices count the kept ones and not the
  // calls to Add.
  if (SDL_RectEmpty(&box)) return;
  const bool opaque_everywhere =
      hides && std::ranges::all_of(polygon, [](const Vertex& vertex) { return vertex.opacity >= 1; });
  Material material = asked;
  // Settled before the comparison below, so a polygon with a feathered edge leaves a covering run
  // and is blended in one of its own.
  material.covers = asked.covers && opaque_everywhere;
  // Only the last run is looked at, which keeps the drawing order: materials A, A, B, A make three
  // runs.
  if (runs_.empty() || runs_.back().material != material) runs_.push_back({material, shapes_.size(), 0});
  ++runs_.back().shape_count;
  // Pushed before its vertices, while the size of vertices_ is still the index of its first one.
  shapes_.push_back({box, opaque_everywhere ? HiddenBy(*hides, material.clip) : SDL_Rect{}, vertices_.size(),
                     polygon.size()});
  for (const auto& [position, uv, opacity] : polygon) {
    const auto alpha = static_cast<Uint8>(static_cast<float>(color.a) * opacity);
    vertices_.push_back({{position.x, position.y}, {color.r, color.g, color.b, alpha}, {uv.x, uv.y}});
  }
  const auto added = std::span(vertices_).last(polygon.size());
  // One colour is given for the whole polygon, so only alpha can differ between its corners. A
  // single such polygon marks the entire run.
  runs_.back().colours_vary |= std::ranges::any_of(
      added, [&](const SDL_Vertex& vertex) { return vertex.color.a != added.front().color.a; });
}

void Mesh::Report(Damage& damage) {
  fingerprints_.clear();
  for (const Run& run : runs_) {
    // Shared by all shapes of the run, so it is mixed once and each shape's fingerprint goes on
    // from it.
    const std::uint64_t look = MixBytes(
        MixBytes(Mix(Mix(0, SerialOf(run.material.texture)), run.material.covers), run.material.blend),
        run.material.clip);
    for (const Shape& shape : ShapesOf(run)) {
      std::uint64_t fingerprint = MixBytes(look, shape.box);
      corners_.clear();
      for (const SDL_Vertex& vertex : VerticesOf(shape)) {
        fingerprint = MixBytes(fingerprint, vertex);
        corners_.push_back(vertex.position);
      }
      damage.Add(shape.box, corners_, fingerprint);
      if (!SDL_RectEmpty(&shape.hides)) damage.Hide(shape.hides, fingerprint);
      fingerprints_.push_back(fingerprint);
    }
  }
}

bool Mesh::Paint(SDL_Renderer* renderer, SDL_Rect area, std::size_t first) {
  return PaintShapes(renderer, area, first, shapes_.size());
}

bool Mesh::PaintBefore(SDL_Renderer* renderer, SDL_Rect area, std::size_t end) {
  return PaintShapes(renderer, area, 0, end);
}

// SDL draws what it has queued only later, so what is queued goes out under the model it was queued for.
void Mesh::Shade(SDL_Renderer* renderer, bool smooth) {
  constexpr unsigned kFlat = 0x1D00;
  constexpr unsigned kSmooth = 0x1D01;
  if (shade_model_ == nullptr || smooth == smooth_) return;
  SDL_RenderFlush(renderer);
  shade_model_(smooth ? kSmooth : kFlat);
  smooth_ = smooth;
}

bool Mesh::PaintShapes(SDL_Renderer* renderer, SDL_Rect area, std::size_t from, std::size_t to) {
  bool taken = true;
  for (const Run& run : runs_) {
    // Both ranges exclude their end: a run of shapes 4 to 9 is skipped when `from` is 10 or more,
    // or `to` is 4 or less.
    if (run.first_shape + run.shape_count <= from || run.first_shape >= to) continue;
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&run.material.clip, &area, &clip)) continue;
    const std::size_t start = shapes_[run.first_shape].first_vertex;
    triangles_.clear();
    for (std::size_t index = std::max(from, run.first_shape);
         index < std::min(to, run.first_shape + run.shape_count); ++index) {
      const Shape& shape = shapes_[index];
      if (!SDL_HasIntersection(&shape.box, &clip)) continue;
      // SDL is handed the vertices from the run's first one on, so indices count from there, even
      // when painting begins at a later shape.
      const auto first = static_cast<int>(shape.first_vertex - start);
      // A fan around the first corner, which suits convex polygons: five corners give (0,1,2),
      // (0,2,3) and (0,3,4).
      for (int corner = first + 2; corner < first + static_cast<int>(shape.vertex_count); ++corner) {
        triangles_.insert(triangles_.end(), {first, corner - 1, corner});
      }
    }
    if (triangles_.empty()) continue;
    Shade(renderer, run.colours_vary);
    Use(renderer, run.material);
    SDL_RenderSetClipRect(renderer, &clip);
    // The last index is the largest, since shapes and fan corners both rise, so one more is the
    // number of vertices needed. The call stands before `taken` in the condition, so later runs
    // are still painted after a refusal.
    taken = SDL_RenderGeometry(renderer, run.material.texture, &vertices_[start], triangles_.back() + 1,
                               triangles_.data(), static_cast<int>(triangles_.size())) == 0 &&
            taken;
  }
  // All else that SDL draws expects OpenGL's own model.
  Shade(renderer, true);
  return taken;
}

std::optional<std::size_t> Mesh::LastHiding(SDL_Rect area, std::size_t first) const {
  // Tests before it decrements, so the unsigned index stops correctly at a `first` of 0, and an
  // empty mesh finds nothing. Shapes that hide nothing have an empty rectangle, which cannot hold
  // an area that has pixels.
  for (std::size_t index = shapes_.size(); index-- > first;) {
    const SDL_Rect& hides = shapes_[index].hides;
    if (area.x >= hides.x && area.y >= hides.y && area.x + area.w <= hides.x + hides.w &&
        area.y + area.h <= hides.y + hides.h) {
      return index;
    }
  }
  return std::nullopt;
}

// The span points into shapes_ and does not outlast the next Add, which may move the array.
std::span<const Mesh::Shape> Mesh::ShapesOf(const Run& run) const {
  return std::span(shapes_).subspan(run.first_shape, run.shape_count);
}

std::span<const SDL_Vertex> Mesh::VerticesOf(const Shape& shape) const {
  return std::span(vertices_).subspan(shape.first_vertex, shape.vertex_count);
}

}  // namespace sdl
