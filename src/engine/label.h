#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kCentre, kBottom };

// Text in the one shipped font. Its content size is the measured text, or the box where one is set.
// Invalid UTF-8 is drawn as the replacement character.
class Label : public Node {
 public:
  explicit Label(std::string_view text = {}, float font_size = 18);
  std::string_view Type() const override;
  std::optional<std::string> Text() const override;

  void SetText(std::string_view text);
  float FontSize() const;
  void SetFontSize(float size);
  // Wraps lines to the width. With a height of 0 the label grows; with another, text that would not fit is
  // drawn smaller.
  void SetBox(Size box);
  // Unwrapped text that is wider than this is drawn smaller.
  void SetMaxWidth(float width);
  void SetAlign(Align horizontal, VerticalAlign vertical = VerticalAlign::kCentre);
  void SetOutline(float width, Color color);
};

// Text from a strip of equal glyphs that run on in character order. Characters outside it are skipped.
class CharMapLabel : public Node {
 public:
  CharMapLabel(std::string_view image, Size glyph, char first);
  std::string_view Type() const override;
  std::optional<std::string> Text() const override;

  void SetText(std::string_view text);
};

}  // namespace engine
