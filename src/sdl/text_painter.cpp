#include "sdl/text_painter.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using engine::Vec2;

namespace {

constexpr float kBaseline = 0.14f;  // above the bottom of the line's box, as a share of the font size
constexpr float kTolerance = 1e-3f;

bool Near(float a, float b) { return std::abs(a - b) < kTolerance; }

// The next power of the square root of two. 1 is among them, so a box that pops up reuses its final glyphs.
float ZoomStep(float scale) { return std::exp2(std::ceil(2 * std::log2(scale) - kTolerance) / 2); }

}  // namespace

// A line of text in pixels.
struct TextPainter::Line {
  std::u32string_view text;
  Vec2 pen;
  Vec2 em;     // the advance of a full-width character
  Vec2 right;  // one pixel of a glyph
  Vec2 down;
  bool on_whole_pixels = false;
};

TextPainter::TextPainter(SDL_Renderer* renderer, Font& font) : font_(font), atlas_(renderer, font) {}

void TextPainter::BeginFrame(const Viewport& viewport) {
  if (viewport.Density() != density_) atlas_.Clear();
  density_ = viewport.Density();
  atlas_.BeginFrame();
  std::swap(scales_, earlier_scales_);
  scales_.clear();
}

void TextPainter::Draw(const engine::DrawText& text, const Viewport& viewport, Canvas& canvas) {
  const engine::Transform& transform = text.transform;
  const float scale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
  const float em_pixels = text.font_size * viewport.Density();
  if (!(em_pixels * scale >= 1)) return;

  const bool zooming = IsZooming(text, scale);
  const float wanted_size = std::round(em_pixels * (zooming ? ZoomStep(scale) : scale));
  const float size = std::min<float>(wanted_size, GlyphAtlas::kLargestSize);
  Line line{.text = text.text,
            .pen = viewport.ToPixels(transform.Apply({0, kBaseline * text.font_size})),
            .em = Vec2{transform.a, -transform.b} * em_pixels,
            .right = Vec2{transform.a, -transform.b} * (em_pixels / size),
            .down = Vec2{-transform.c, transform.d} * (em_pixels / size)};
  if (!zooming && size == wanted_size && Near(transform.a, scale) && Near(transform.d, scale)) {
    line = {line.text, line.pen, line.em, {1, 0}, {0, 1}, true};
  }

  // The whole outline goes first, so that it never covers the character before.
  const auto whole_size = static_cast<int>(size);
  if (text.outline > 0) {
    DrawGlyphs(line, {whole_size, text.outline * size / text.font_size}, text.outline_color, canvas);
  }
  DrawGlyphs(line, {whole_size, 0}, text.color, canvas);
}

bool TextPainter::IsZooming(const engine::DrawText& text, float scale) {
  if (Near(scale, 1)) return false;
  scales_[text.text.data()] = scale;
  const auto earlier = earlier_scales_.find(text.text.data());
  return earlier != earlier_scales_.end() && earlier->second != scale;
}

void TextPainter::DrawGlyphs(const Line& line, GlyphAtlas::Style style, engine::Color color, Canvas& canvas) {
  constexpr float kTexel = 1.f / GlyphAtlas::kPageSide;
  const auto place = [&line](Vec2 p) {
    return line.on_whole_pixels ? Vec2{std::round(p.x), std::round(p.y)} : p;
  };
  // Rounded apart from the start, so that the characters of a moving line keep their spacing.
  Vec2 advanced;
  for (const char32_t character : line.text) {
    const Vec2 pen = place(line.pen) + place(advanced);
    advanced = advanced + line.em * font_.Advance(character);
    const auto& [page, pixels, offset] = atlas_.Get(character, style);
    if (!page) continue;
    const Vec2 top_left = pen + line.right * offset.x + line.down * offset.y;
    const Vec2 width = line.right * pixels.width;
    const Vec2 height = line.down * pixels.height;
    canvas.Draw({.texture = page,
                 .uv = {pixels.x * kTexel, pixels.y * kTexel, pixels.width * kTexel, pixels.height * kTexel},
                 .corners = {top_left + height, top_left + height + width, top_left + width, top_left},
                 .color = color});
  }
}

}  // namespace sdl
