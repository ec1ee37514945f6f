#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "sdl/damage.h"
#include "sdl/polygon.h"

namespace sdl {

// The polygons of one frame, kept so that any part of it can be painted.
class Mesh {
 public:
  struct Material {
    SDL_Texture* texture = nullptr;  // null fills with the colour
    engine::Blend blend = engine::Blend::kNormal;
    SDL_Rect clip{};
    // Every pixel it paints is opaque, so nothing under it needs reading: blending would only cost time.
    bool covers = false;
  };

  // Where the renderer is OpenGL's: its glShadeModel, through which runs of polygons each of one colour are
  // painted flat. The driver then leaves out interpolating the colour, and the pixels are the same.
  using ShadeModel = void (*)(unsigned);
  void ShadeThrough(ShadeModel shade_model) { shade_model_ = shade_model; }

  void Clear();
  // Where `hides`, in pixels, is an upright rectangle, the polygon hides all that was drawn there before it.
  void Add(const Material& material, std::span<const Vertex> polygon, engine::Color color,
           const std::optional<std::array<engine::Vec2, 4>>& hides = {});
  // Also keeps a fingerprint of each polygon, in drawing order.
  void Report(Damage& damage);
  const std::vector<std::uint64_t>& Fingerprints() const { return fingerprints_; }
  // The polygons from `first` on, with one call to SDL for each run of them that share a material. False
  // where SDL refused any of them, as SDL_GetError then tells.
  bool Paint(SDL_Renderer* renderer, SDL_Rect area, std::size_t first = 0);
  // The polygons before `end`.
  bool PaintBefore(SDL_Renderer* renderer, SDL_Rect area, std::size_t end);
  // The last polygon from `first` on that hides all of `area`, if any: nothing drawn under it there can show.
  std::optional<std::size_t> LastHiding(SDL_Rect area, std::size_t first) const;

 private:
  struct Shape {
    SDL_Rect box;
    SDL_Rect hides;  // the pixels that it covers wholly and opaquely, if any
    std::size_t first_vertex;
    std::size_t vertex_count;
  };
  struct Run {
    Material material;
    std::size_t first_shape;
    std::size_t shape_count;
    bool colours_vary = false;  // across some polygon of it, as at a mask's feathered edge
  };

  std::span<const Shape> ShapesOf(const Run& run) const;
  std::span<const SDL_Vertex> VerticesOf(const Shape& shape) const;
  bool PaintShapes(SDL_Renderer* renderer, SDL_Rect area, std::size_t from, std::size_t to);
  void Shade(SDL_Renderer* renderer, bool smooth);

  ShadeModel shade_model_ = nullptr;
  bool smooth_ = true;

  std::vector<Run> runs_;
  std::vector<Shape> shapes_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<std::uint64_t> fingerprints_;
  std::vector<SDL_FPoint> corners_;
  std::vector<int> triangles_;  // scratch space for `Paint`
};

}  // namespace sdl
