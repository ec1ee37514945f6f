#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "sdl/polygon.h"
#include "sdl/stencil.h"

namespace sdl {

struct Quad {
  SDL_Texture* texture = nullptr;       // null fills with the colour
  engine::Rect uv;                      // in shares of the texture, from its top left
  std::array<engine::Vec2, 4> corners;  // in pixels: the picture's bottom left, and on anticlockwise
  engine::Color color;
  engine::Blend blend = engine::Blend::kNormal;
};

// Draws quads through clips and masks, with one call to SDL for each run that shares a texture.
class Canvas {
 public:
  explicit Canvas(SDL_Renderer* renderer);

  // Clears the target to black. Nothing is drawn outside `area`.
  void Begin(SDL_Rect area);
  void Draw(Quad quad);
  void End();

  void PushClip(SDL_Rect rect);
  void PopClip();
  void PushMask(const Outline& outline);
  void PopMask();

 private:
  bool IsClippedAway(const Quad& quad) const;
  void AppendMasked(std::span<const Vertex> polygon, engine::Color color);
  void Append(std::span<const Vertex> polygon, engine::Color color);
  void Flush();

  SDL_Renderer* renderer_;
  bool whole_pixels_only_;
  std::vector<SDL_Rect> clips_;
  std::vector<Mask> masks_;

  SDL_Texture* texture_ = nullptr;
  engine::Blend blend_ = engine::Blend::kNormal;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace sdl
