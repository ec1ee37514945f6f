#include "sdl/canvas.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using engine::Vec2;

namespace {

constexpr float kMaskFeather = 1.25f;

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The software renderer cuts off the fractions of a rectangle's place and of its size separately, which opens
// seams between neighbours, and it lands one texel short wherever a division was rounded down.
void AlignToPixels(Quad& quad) {
  constexpr float kNudge = 1e-6f;
  for (Vec2& corner : quad.corners) corner = {std::round(corner.x), std::round(corner.y)};
  quad.uv.x += kNudge;
  quad.uv.y += kNudge;
}

std::array<Vertex, 4> Vertices(const Quad& quad) {
  // SDL refuses a whole batch for one coordinate outside the texture.
  const auto inside = [](float share) { return std::clamp(share, 0.f, 1.f); };
  const float left = inside(quad.uv.x);
  const float right = inside(quad.uv.x + quad.uv.width);
  const float top = inside(quad.uv.y);
  const float bottom = inside(quad.uv.y + quad.uv.height);
  std::array<Vertex, 4> vertices{{{quad.corners[0], {left, bottom}},
                                  {quad.corners[1], {right, bottom}},
                                  {quad.corners[2], {right, top}},
                                  {quad.corners[3], {left, top}}}};
  // The software renderer filters a rectangle only when it is split from its top left corner.
  const auto from_top_left = [](const Vertex& vertex) { return vertex.position.x + vertex.position.y; };
  std::ranges::rotate(vertices, std::ranges::min_element(vertices, {}, from_top_left));
  return vertices;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), whole_pixels_only_(IsSoftware(renderer)) {}

void Canvas::Begin(SDL_Rect area) {
  clips_.assign(1, area);
  masks_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

void Canvas::Draw(Quad quad) {
  if (IsClippedAway(quad)) return;
  if (whole_pixels_only_) AlignToPixels(quad);
  if (quad.texture != texture_ || quad.blend != blend_) {
    Flush();
    texture_ = quad.texture;
    blend_ = quad.blend;
  }
  if (masks_.empty()) {
    Append(Vertices(quad), quad.color);
  } else {
    AppendMasked(Vertices(quad), quad.color);
  }
}

void Canvas::End() { Flush(); }

void Canvas::PushClip(SDL_Rect rect) {
  Flush();
  SDL_Rect both{};
  clips_.push_back(SDL_IntersectRect(&clips_.back(), &rect, &both) ? both : SDL_Rect{});
}

void Canvas::PopClip() {
  Flush();
  if (clips_.size() > 1) clips_.pop_back();
}

void Canvas::PushMask(const Outline& outline) {
  masks_.emplace_back(outline, whole_pixels_only_ ? 0 : kMaskFeather);
}

void Canvas::PopMask() {
  if (!masks_.empty()) masks_.pop_back();
}

bool Canvas::IsClippedAway(const Quad& quad) const {
  const SDL_Rect& clip = clips_.back();
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &Vec2::y);
  const bool overlaps = right.x > static_cast<float>(clip.x) &&
                        left.x < static_cast<float>(clip.x + clip.w) &&
                        bottom.y > static_cast<float>(clip.y) && top.y < static_cast<float>(clip.y + clip.h);
  return SDL_RectEmpty(&clip) || !overlaps;
}

void Canvas::AppendMasked(std::span<const Vertex> polygon, engine::Color color) {
  std::vector<Polygon> pieces{Polygon(polygon.begin(), polygon.end())};
  for (const Mask& mask : masks_) {
    std::vector<Polygon> showing;
    for (const Polygon& piece : pieces) mask.Cut(piece, showing);
    pieces = std::move(showing);
  }
  for (const Polygon& piece : pieces) Append(piece, color);
}

void Canvas::Append(std::span<const Vertex> polygon, engine::Color color) {
  const auto first = static_cast<int>(vertices_.size());
  for (const auto& [position, uv, opacity] : polygon) {
    const auto alpha = static_cast<Uint8>(static_cast<float>(color.a) * opacity);
    vertices_.push_back({{position.x, position.y}, {color.r, color.g, color.b, alpha}, {uv.x, uv.y}});
  }
  for (int corner = first + 2; corner < std::ssize(vertices_); ++corner) {
    indices_.insert(indices_.end(), {first, corner - 1, corner});
  }
}

void Canvas::Flush() {
  if (indices_.empty()) return;
  const SDL_BlendMode mode = blend_ == engine::Blend::kAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderSetClipRect(renderer_, &clips_.back());
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace sdl
