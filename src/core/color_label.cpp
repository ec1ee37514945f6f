/*
 * Draws UTF-8 text into a texture one character at a time. `addString` cuts off the first glyph,
 * stamps it at the pen and repeats until the text is used up; the pen outlives the call, so a
 * later text follows on.
 */
#include "core/color_label.h"

#include "engine/label.h"

namespace game {
namespace {

constexpr std::size_t kLongestCharacter = 4;

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Needs a text that isn't empty. It takes at least one byte, even a stray one, so the loop in
// `addString` ends.
std::string_view FirstGlyph(std::string_view text) {
  std::size_t length = 1;
  if (IsAscii(text.front())) return text.substr(0, length);
  while (length < text.size() && length < kLongestCharacter && IsContinuation(text[length])) ++length;
  return text.substr(0, length);
}

// At size 21 a bracket takes 6, other ASCII 14 and anything else 21.
float PenStep(std::string_view glyph, float font_size) {
  if (!IsAscii(glyph.front())) return font_size;
  return glyph == "[" || glyph == "]" ? font_size / 3.5F : font_size / 1.5F;
}

}  // namespace

ColorLabel::ColorLabel(engine::Size size, float font_size)
    : RenderTexture(size), font_size_(font_size), pen_{0, size.height} {
  SetAnchor({0.5F, 0.5F});
}

void ColorLabel::addString(std::string_view text, engine::Color color) {
  text_ += text;
  while (!text.empty()) {
    const std::string_view glyph = FirstGlyph(text);
    DrawGlyph(glyph, color);
    text.remove_prefix(glyph.size());
  }
}

void ColorLabel::DrawGlyph(std::string_view glyph, engine::Color color) {
  const auto label = engine::Make<engine::Label>(glyph, font_size_);
  label->SetColor(color);
  // A label is taller than its font size; this centres it on the pen's line.
  label->SetAnchor({0, 0.5F});
  label->SetPosition({pen_.x, pen_.y - font_size_ / 2});
  Stamp(*label);

  const float advance = PenStep(glyph, font_size_);
  pen_.x += advance;
  // Wraps when another glyph of this width would not fit: width 60 and size 20 hold three wide
  // glyphs.
  if (pen_.x > ContentSize().width - advance) pen_ = {0, pen_.y - font_size_};
}

}  // namespace game
