/*
 * Turns drawing calls into commands at the end of a DrawList, placing each shape and tinting its
 * colour by the pen as it is written. Fills, pictures and nine-patches all end in Quad, which
 * drops what has no area, no alpha or no overlap with the innermost clip. That clip is the back of
 * clips_, which starts as the canvas bounds and shrinks as BeginClip nests. Replay copies a
 * recorded list through the Restamp overloads instead, without testing what can be seen.
 */
#include "engine/canvas.h"

#include <algorithm>

namespace engine {
namespace {

std::array<Vec2, 4> Corners(const Transform& transform, Rect rect) {
  const float right = rect.x + rect.width;
  const float top = rect.y + rect.height;
  return {transform.Apply({rect.x, rect.y}), transform.Apply({right, rect.y}), transform.Apply({right, top}),
          transform.Apply({rect.x, top})};
}

// The edges of a nine-patch's three columns or rows.
std::array<float, 4> Cuts(float length, float inset) { return {0, inset, length - inset, length}; }

// The caller passes a positive length, so an inset of 0 gives 1 and never divides by 0. An inset
// of 20 in a length of 30 gives 30 / 40 = 0.75.
float ShareThatFits(float inset, float length) { return 2 * inset > length ? length / (2 * inset) : 1; }

void Restamp(const Pen& pen, DrawQuad& quad) {
  for (Vec2& corner : quad.corners) corner = pen.transform.Apply(corner);
  quad.color = pen.Ink(quad.color);
}
void Restamp(const Pen& pen, DrawText& text) {
  text.transform = pen.transform * text.transform;
  text.color = pen.Ink(text.color);
  text.outline_color = pen.Ink(text.outline_color);
}
void Restamp(const Pen& pen, PushClip& clip) { clip.rect = pen.transform.Bounds(clip.rect); }
// Only the transform is passed on: with opacity and brightness left at 1, the pen's fading cannot
// shift the stencil's alpha against its threshold.
void Restamp(const Pen& pen, PushStencil& push) { Restamp({.transform = pen.transform}, push.stencil); }
void Restamp(const Pen& /*pen*/, PopClip& /*pop*/) {}
void Restamp(const Pen& /*pen*/, PopStencil& /*pop*/) {}

}  // namespace

// Drops fractions: 255 at opacity 0.5 gives 127. The factors must keep the product within 0 to
// 255, the range the cast can represent.
Color Pen::Ink(Color color) const {
  const auto scaled = [](std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(static_cast<float>(channel) * factor);
  };
  return {scaled(color.r, brightness), scaled(color.g, brightness), scaled(color.b, brightness),
          scaled(color.a, opacity)};
}

void Canvas::Quad(const Pen& pen, const Texture* texture, Rect pixels, Rect rect, Color color) {
  const Color ink = pen.Ink(color);
  if (ink.a == 0 || rect.width <= 0 || rect.height <= 0 || !Sees(pen, rect)) return;
  list_.emplace_back(DrawQuad{texture, pixels, Corners(pen.transform, rect), ink, pen.blend});
}

void Canvas::NinePatch(const Pen& pen, const Frame& frame, Size size, std::optional<Size> insets,
                       Color color) {
  if (size == frame.size) return Picture(pen, frame, RectOf(size), color);
  if (size.width <= 0 || size.height <= 0 || !Sees(pen, RectOf(size))) return;

  const Size wanted = insets.value_or(Size{frame.size.width / 3, frame.size.height / 3});
  const Size corner{std::min(wanted.width, frame.size.width / 2),
                    std::min(wanted.height, frame.size.height / 2)};
  // Corners that do not fit shrink both ways, so that they keep their shape.
  const float fit =
      std::min(ShareThatFits(corner.width, size.width), ShareThatFits(corner.height, size.height));
  const auto x = Cuts(size.width, corner.width * fit);
  const auto y = Cuts(size.height, corner.height * fit);
  const auto u = Cuts(frame.pixels.width, corner.width * kPixelsPerPoint);
  const auto v = Cuts(frame.pixels.height, corner.height * kPixelsPerPoint);
  const float bottom = frame.pixels.y + frame.pixels.height;
  // Rows count up from the bottom but pixels count down from the top, so row 0 reads the lowest
  // strip: with 60 pixels cut at 20 and 40, it starts at 40. A middle strip squeezed to zero width
  // is dropped by Quad.
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect pixels{frame.pixels.x + u[column], bottom - v[row + 1], u[column + 1] - u[column],
                        v[row + 1] - v[row]};
      Quad(pen, frame.texture, pixels, {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
           color);
    }
  }
}

void Canvas::Text(const Pen& pen, std::u32string_view text, Rect line, Color color, float outline,
                  Color outline_color) {
  const float reach = outline + line.height / 4;  // tails and accents leave the box
  const Rect inked{line.x - reach, line.y - reach, line.width + 2 * reach, line.height + 2 * reach};
  if (text.empty() || line.height <= 0 || !Sees(pen, inked)) return;
  list_.emplace_back(DrawText{text, pen.transform * Transform::Place({line.x, line.y}), line.height,
                              pen.Ink(color), outline, pen.Ink(outline_color)});
}

void Canvas::Replay(const Pen& pen, const DrawList& recording) {
  for (const DrawCommand& command : recording) {
    // emplace_back returns the new copy, so the recording stays as it was and can be replayed
    // under another pen. It must not be this canvas's own list, which grows during the loop.
    std::visit([&pen](auto& copy) { Restamp(pen, copy); }, list_.emplace_back(command));
  }
}

// On false nothing was pushed, so EndClip must not follow.
bool Canvas::BeginClip(Rect box) {
  const Rect seen = clips_.back().Intersection(box);
  if (seen.width <= 0 || seen.height <= 0) return false;
  clips_.push_back(seen);
  list_.emplace_back(PushClip{seen});
  return true;
}

void Canvas::EndClip() {
  clips_.pop_back();
  list_.emplace_back(PopClip{});
}

bool Canvas::BeginStencil(const Pen& pen, const Frame& stencil, Rect rect, float alpha_threshold) {
  if (!Sees(pen, rect)) return false;
  list_.emplace_back(
      PushStencil{{stencil.texture, stencil.pixels, Corners(pen.transform, rect), Color{}}, alpha_threshold});
  return true;
}

}  // namespace engine
