#pragma once

#include <optional>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

// What a node hands down to its children as they are drawn.
struct Pen {
  Transform transform;
  float opacity = 1;
  float brightness = 1;
  Blend blend = Blend::kNormal;

  Color Ink(Color color) const;
};

// Writes a draw list, leaving out what would not be seen. Rectangles are in the pen's coordinates.
class Canvas {
 public:
  Canvas(DrawList& list, Rect bounds) : list_(list), clips_{bounds} {}

  void Fill(const Pen& pen, Rect rect, Color color) { Quad(pen, nullptr, {}, rect, color); }
  void Quad(const Pen& pen, const Texture* texture, Rect pixels, Rect rect, Color color);
  void Picture(const Pen& pen, const Frame& frame, Rect rect, Color color) {
    Quad(pen, frame.texture, frame.pixels, rect, color);
  }
  void NinePatch(const Pen& pen, const Frame& frame, Size size, std::optional<Size> insets, Color color);
  // `line` is the text's box, as high as the font is large.
  void Text(const Pen& pen, std::u32string_view text, Rect line, Color color, float outline = 0,
            Color outline_color = {});
  // Draws a list that was written in the pen's coordinates.
  void Replay(const Pen& pen, const DrawList& recording);

  // These two call `draw` unless nothing of it could be seen.
  template <class Draw>
  void Clipped(const Pen& pen, Rect rect, Draw draw) {
    if (!BeginClip(pen.transform.Bounds(rect))) return;
    draw();
    EndClip();
  }
  template <class Draw>
  void Stencilled(const Pen& pen, const Frame& stencil, Rect rect, float alpha_threshold, Draw draw) {
    if (!BeginStencil(pen, stencil, rect, alpha_threshold)) return;
    draw();
    list_.emplace_back(PopStencil{});
  }

 private:
  bool Sees(const Pen& pen, Rect rect) const { return clips_.back().Overlaps(pen.transform.Bounds(rect)); }
  bool BeginClip(Rect box);
  void EndClip();
  bool BeginStencil(const Pen& pen, const Frame& stencil, Rect rect, float alpha_threshold);

  DrawList& list_;
  std::vector<Rect> clips_;
};

}  // namespace engine
