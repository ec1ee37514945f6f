#include "sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace sdl {
namespace {

// Unblended pixels cost about half as much, and each piece more costs the driver as much as a few hundred
// pixels: only a large opaque middle pays for the strips round it.
constexpr float kLeastOpaqueCore = 96 * 96;

RendererPtr CreateRenderer(SDL_Window* window) {
  // Naming a renderer in the environment would turn this off.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Tinted textures need none, and SDL would spend 40 ms and 18 MiB compiling all of its shaders.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  return RendererPtr(Require(SDL_CreateRenderer(window, -1, 0), "cannot draw in the window"));
}

// The corners of the piece of the picture `whole`, between those edges, that the quad `corners` shows. Pieces
// that share an edge get the very same corners on it, so that nothing shows between them.
std::array<engine::Vec2, 4> CornersBetween(float left, float top, float right, float bottom,
                                           engine::Rect whole, const std::array<engine::Vec2, 4>& corners) {
  const auto at = [&](float x, float y) {
    const float across = (x - whole.x) / whole.width;
    const float down = (y - whole.y) / whole.height;
    const engine::Vec2 upper = corners[3] + (corners[2] - corners[3]) * across;
    const engine::Vec2 lower = corners[0] + (corners[1] - corners[0]) * across;
    return upper + (lower - upper) * down;
  };
  return {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
}

// The corners of `part`, a piece of the picture `whole` that the quad `corners` shows.
std::array<engine::Vec2, 4> CornersOf(engine::Rect part, engine::Rect whole,
                                      const std::array<engine::Vec2, 4>& corners) {
  return CornersBetween(part.x, part.y, part.x + part.width, part.y + part.height, whole, corners);
}

bool IsUpright(const std::array<engine::Vec2, 4>& corners) {
  return corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[3].x &&
         corners[1].x == corners[2].x;
}

float AreaOf(const std::array<engine::Vec2, 4>& corners) {
  return std::fabs((corners[1].x - corners[0].x) * (corners[3].y - corners[0].y));
}

// A clear pixel costs the driver as much as any. A quad that leaves out at least this many of them, as round
// a turned blade or a burst of rays, is drawn as the outline of what shows: a few triangles more cost less.
constexpr float kLeastLeftOutPixels = 4096;

// Moved, turned, scaled or sheared, but not in perspective, as every quad of a node is.
bool IsParallelogram(const std::array<engine::Vec2, 4>& corners) {
  const engine::Vec2 gap = corners[0] + corners[2] - corners[1] - corners[3];
  const float size = std::fabs(corners[2].x - corners[0].x) + std::fabs(corners[2].y - corners[0].y);
  return std::fabs(gap.x) + std::fabs(gap.y) <= 1e-4F * size;
}

// The outline's corners, in texels of `shown`, where the quad `corners` puts them.
Polygon ShapeOf(const Outline& outline, engine::Rect shown, const std::array<engine::Vec2, 4>& corners,
                const engine::Texture& texture) {
  const auto inside = [](float share) { return std::clamp(share, 0.F, 1.F); };
  Polygon shape;
  shape.reserve(outline.size());
  for (const engine::Vec2 texel : outline) {
    const float across = (texel.x - shown.x) / shown.width;
    const float down = (texel.y - shown.y) / shown.height;
    const engine::Vec2 upper = corners[3] + (corners[2] - corners[3]) * across;
    const engine::Vec2 lower = corners[0] + (corners[1] - corners[0]) * across;
    shape.push_back({upper + (lower - upper) * down,
                     {inside(texel.x / static_cast<float>(texture.width)),
                      inside(texel.y / static_cast<float>(texture.height))}});
  }
  return shape;
}

engine::Rect Shares(engine::Rect pixels, const engine::Texture& texture) {
  const auto width = static_cast<float>(texture.width);
  const auto height = static_cast<float>(texture.height);
  return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

}  // namespace

Renderer::Renderer(SDL_Window* window, Font& font, Presenter::PutPart put)
    : renderer_(CreateRenderer(window)),
      canvas_(renderer_.get()),
      presenter_(Presenter::For(renderer_.get(), std::move(put))),
      textures_(renderer_.get()),
      text_(renderer_.get(), font) {
  if (presenter_) canvas_.PaintChangesInPlace();
}

void Renderer::Draw(const engine::DrawList& list) {
  const SDL_Point size = OutputSize();
  viewport_ = Viewport(size.x, size.y);
  textures_.BeginFrame(list);
  text_.BeginFrame(viewport_);
  canvas_.Begin(viewport_.ToPixels(kDesignArea));
  for (const engine::DrawCommand& command : list) {
    std::visit([this](const auto& each) { Execute(each); }, command);
  }
  canvas_.End();
}

void Renderer::PreferVSync() { vsync_ = SDL_RenderSetVSync(renderer_.get(), 1) == 0; }

bool Renderer::Present() {
  const bool whole = !canvas_.WasRefused();
  if (!presenter_) {
    SDL_RenderPresent(renderer_.get());
    return whole;
  }
  if (presenter_->Show(canvas_.Frame(), canvas_.Changes())) return whole;
  canvas_.Forget();
  return false;
}

Picture Renderer::ReadPixels() const {
  const SDL_Point size = OutputSize();
  Picture picture(size.x, size.y);
  const SDL_Surface& surface = *picture.Surface();
  // Where a presenter shows the frame, it is painted apart from the window.
  SDL_Texture* const frame = canvas_.Frame();
  if (frame != nullptr) SDL_SetRenderTarget(renderer_.get(), frame);
  const int read =
      SDL_RenderReadPixels(renderer_.get(), nullptr, Picture::kFormat, surface.pixels, surface.pitch);
  if (frame != nullptr) SDL_SetRenderTarget(renderer_.get(), nullptr);
  Require(read, "cannot read the frame");
  for (int y = 0; y < size.y; ++y) {
    for (SDL_Color& pixel : picture.Row(y)) pixel.a = SDL_ALPHA_OPAQUE;
  }
  return picture;
}

SDL_Point Renderer::OutputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Renderer::Execute(const engine::DrawQuad& command) {
  Quad quad{.color = command.color, .blend = command.blend};
  std::array<engine::Vec2, 4> corners = command.corners;
  engine::Rect shown = command.pixels;
  if (command.texture) {
    quad.texture = textures_.Get(*command.texture);
    if (!quad.texture) return;
    // SDL's own drawing paints the whole window anyway, and rounds corners to pixels.
    if (!canvas_.IsSoftware()) {
      shown = textures_.Trim(*command.texture, command.pixels);
      if (shown.width <= 0 || shown.height <= 0) return;
      if (shown != command.pixels) corners = CornersOf(shown, command.pixels, command.corners);
    }
    quad.uv = Shares(shown, *command.texture);
  }
  const auto to_pixels = [this](engine::Vec2 corner) { return viewport_.ToPixels(corner); };
  std::ranges::transform(corners, quad.corners.begin(), to_pixels);
  if (command.color.a != SDL_ALPHA_OPAQUE || command.blend != engine::Blend::kNormal)
    return DrawShown(quad, command.texture, shown);
  if (!command.texture) {
    quad.hides = quad.corners;
    quad.covers = true;
    return canvas_.Draw(quad);
  }
  const engine::Rect core = textures_.OpaqueCore(*command.texture, command.pixels);
  if (core.width <= 0) return DrawShown(quad, command.texture, shown);
  quad.hides.emplace();
  std::ranges::transform(CornersOf(core, command.pixels, command.corners), quad.hides->begin(), to_pixels);
  quad.covers = core == command.pixels;
  if (quad.covers || canvas_.IsSoftware() || !IsUpright(*quad.hides) ||
      AreaOf(*quad.hides) < kLeastOpaqueCore) {
    return canvas_.Draw(quad);
  }
  // The opaque core, then the frame round it: at most four strips, cut by the core's edges.
  const float left = shown.x;
  const float top = shown.y;
  const float right = shown.x + shown.width;
  const float bottom = shown.y + shown.height;
  const float core_left = std::max(core.x, left);
  const float core_top = std::max(core.y, top);
  const float core_right = std::min(core.x + core.width, right);
  const float core_bottom = std::min(core.y + core.height, bottom);
  if (core_left >= core_right || core_top >= core_bottom) return canvas_.Draw(quad);
  const auto piece = [&](float from_x, float from_y, float to_x, float to_y, bool covers) {
    if (from_x >= to_x || from_y >= to_y) return;
    Quad part = quad;
    part.uv = Shares({from_x, from_y, to_x - from_x, to_y - from_y}, *command.texture);
    std::ranges::transform(CornersBetween(from_x, from_y, to_x, to_y, command.pixels, command.corners),
                           part.corners.begin(), to_pixels);
    part.covers = covers;
    part.hides.reset();
    if (covers) part.hides = part.corners;
    canvas_.Draw(part);
  };
  piece(core_left, core_top, core_right, core_bottom, true);
  piece(left, top, right, core_top, false);
  piece(left, core_top, core_left, core_bottom, false);
  piece(core_right, core_top, right, core_bottom, false);
  piece(left, core_bottom, right, bottom, false);
}

void Renderer::DrawShown(const Quad& quad, const engine::Texture* texture, engine::Rect shown) {
  const float area = std::fabs(Cross(quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0]));
  if (texture == nullptr || canvas_.IsSoftware() || area < kLeastLeftOutPixels ||
      !IsParallelogram(quad.corners)) {
    return canvas_.Draw(quad);
  }
  const Outline hull = textures_.Hull(*texture, shown);
  if (hull.empty() || area * (1 - AreaOf(hull) / (shown.width * shown.height)) < kLeastLeftOutPixels) {
    return canvas_.Draw(quad);
  }
  canvas_.Draw(quad, ShapeOf(hull, shown, quad.corners, *texture));
}

void Renderer::Execute(const engine::DrawText& command) { text_.Draw(command, viewport_, canvas_); }

void Renderer::Execute(const engine::PushClip& command) {
  canvas_.PushClip(viewport_.ToPixels(command.rect));
}

void Renderer::Execute(const engine::PopClip& /*command*/) { canvas_.PopClip(); }

void Renderer::Execute(const engine::PushStencil& command) {
  canvas_.PushMask(stencils_.Find(command, viewport_));
}

void Renderer::Execute(const engine::PopStencil& /*command*/) { canvas_.PopMask(); }

}  // namespace sdl
