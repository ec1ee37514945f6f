#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/text.h"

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
  float FontSize() const { return font_size_; }
  void SetFontSize(float size);
  // Wraps lines to the width. With a height of 0 the label grows; with another, text that would not fit is
  // drawn smaller.
  void SetBox(Size box);
  // Unwrapped text that is wider than this is drawn smaller.
  void SetMaxWidth(float width);
  void SetAlign(Align horizontal, VerticalAlign vertical = VerticalAlign::kCentre);
  void SetOutline(float width, Color color);
  // The same as `SetBox`.
  void SetContentSize(Size size) override { SetBox(size); }

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;

 private:
  void Typeset();
  void BreakIntoLines();
  Size Measure() const;

  std::u32string text_;
  float font_size_;
  Size box_;
  float max_width_ = 0;
  Align align_ = Align::kLeft;
  VerticalAlign vertical_align_ = VerticalAlign::kCentre;
  float outline_ = 0;
  Color outline_color_;

  std::vector<TextLine> lines_;
  float fitted_size_ = 0;
};

// Text from a strip of equal glyphs that run on in character order. Characters outside it are skipped.
class CharMapLabel : public Node {
 public:
  CharMapLabel(std::string_view image, Size glyph, char first);
  std::string_view Type() const override;
  std::optional<std::string> Text() const override;

  void SetText(std::string_view text);

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;

 private:
  const Frame* strip_;
  Size glyph_;
  char first_;
  std::string text_;
  std::vector<int> glyphs_;  // places in the strip
};

}  // namespace engine
