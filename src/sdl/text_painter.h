#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/draw_list.h"
#include "sdl/canvas.h"
#include "sdl/font.h"
#include "sdl/glyph_atlas.h"
#include "sdl/viewport.h"

namespace sdl {

// Draws lines of text. One at rest is rasterised at the size it has in the window and lies on whole pixels.
// One whose scale is changing is stretched from the nearest of a few sizes.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, Font& font);

  // Text takes the window's density, so a new one leaves no use for the characters rasterised before.
  void BeginFrame(const Viewport& viewport);
  void Draw(const engine::DrawText& text, const Viewport& viewport, Canvas& canvas);
  std::size_t GlyphCount() const { return atlas_.GlyphCount(); }

 private:
  struct Line;

  bool IsZooming(const engine::DrawText& text, float scale);
  void DrawGlyphs(const Line& line, GlyphAtlas::Style style, engine::Color color, Canvas& canvas);

  Font& font_;
  GlyphAtlas atlas_;
  float density_ = 0;
  // The scale of each line in this frame and the one before. A line is known by where its text is kept.
  std::unordered_map<const void*, float> scales_;
  std::unordered_map<const void*, float> earlier_scales_;
};

}  // namespace sdl
