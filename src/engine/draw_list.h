#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A PNG file. The engine knows only its size; the renderer decodes it. It lives as long as the stage's
// assets.
struct Texture {
  std::string file;
  int width = 0;
  int height = 0;
};

// A picture: part of a texture, or all of it.
struct Frame {
  std::string name;
  const Texture* texture = nullptr;
  Rect pixels;  // from the texture's top left
  Size size;    // in points
  Vec2 pivot;   // in points from the picture's bottom left
};

enum class Blend { kNormal, kAdd };

// Everything below is in screen points.
struct DrawQuad {
  const Texture* texture;       // null fills with the colour
  Rect pixels;                  // from the texture's top left
  std::array<Vec2, 4> corners;  // the picture's bottom left, bottom right, top right and top left
  Color color;
  Blend blend = Blend::kNormal;
};

// One line of text. The line's box is `font_size` high and starts at the origin of `transform`.
struct DrawText {
  std::u32string_view text;  // valid until the scene changes
  Transform transform;
  float font_size;
  Color color;
  float outline = 0;  // width in points
  Color outline_color;
};

// Until the matching PopClip, nothing is drawn outside the rectangle. Clips nest.
struct PushClip {
  Rect rect;
};
struct PopClip {};

// Until the matching PopStencil, pictures show only where the stencil's alpha is above the threshold.
struct PushStencil {
  DrawQuad stencil;
  float alpha_threshold;
};
struct PopStencil {};

using DrawCommand = std::variant<DrawQuad, DrawText, PushClip, PopClip, PushStencil, PopStencil>;
using DrawList = std::vector<DrawCommand>;

// How wide the renderer will draw text.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // The pen's advance as a share of the font size: 1 for a Chinese character.
  virtual float Advance(char32_t character) const = 0;
};

}  // namespace engine
