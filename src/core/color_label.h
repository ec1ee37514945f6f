#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace game {

// Text of several colours, drawn glyph by glyph from the top left corner. It is centred on its position.
class ColorLabel : public engine::RenderTexture {
 public:
  ColorLabel(engine::Size size, float font_size);
  std::string_view Type() const override { return "colorlabel"; }
  std::optional<std::string> Text() const override { return text_; }

  // Goes on where the last text ended.
  void addString(std::string_view text, engine::Color color);
  engine::Vec2 Pen() const { return pen_; }

 private:
  void DrawGlyph(std::string_view glyph, engine::Color color);

  float font_size_;
  engine::Vec2 pen_;
  std::string text_;
};

}  // namespace game
