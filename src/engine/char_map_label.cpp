/*
 * Draws text from a strip of equally wide glyphs, whose first stands for first_ and the rest for
 * the character codes after it. SetText turns the characters into places along the strip and sizes
 * the node to them; Draw writes one quad for each place.
 */
#include "engine/canvas.h"
#include "engine/error.h"
#include "engine/label.h"
#include "engine/stage.h"

namespace engine {

CharMapLabel::CharMapLabel(std::string_view image, Size glyph, char first)
    : strip_(Stage::Current().GetAssets().Picture(image)), glyph_(glyph), first_(first) {
  if (strip_ == nullptr || glyph.width < 1 || glyph.height < 1) {
    throw Error("digits need a picture and a glyph size");
  }
  SetAnchor(kCentreAnchor);
  Node::SetContentSize({0, glyph.height});
}

std::string_view CharMapLabel::Type() const { return "digits"; }

std::optional<std::string> CharMapLabel::Text() const { return EncodeUtf8(DecodeUtf8(text_)); }

void CharMapLabel::SetText(std::string_view text) {
  if (!Change(text_, std::string(text))) return;
  // Rounds down, so a partial glyph at the strip's end is never used.
  const auto count = static_cast<int>(strip_->size.width / glyph_.width);
  glyphs_.clear();
  // Characters without a glyph take no room, though text_ keeps them.
  for (const char character : text_) {
    if (const int place = character - first_; place >= 0 && place < count) glyphs_.push_back(place);
  }
  SetContentSize({glyph_.width * static_cast<float>(glyphs_.size()), glyph_.height});
}

void CharMapLabel::Draw(Canvas& canvas, const Pen& pen) const {
  Rect rect = RectOf(glyph_);
  Rect pixels{0, strip_->pixels.y, glyph_.width * kPixelsPerPoint, glyph_.height * kPixelsPerPoint};
  for (const int place : glyphs_) {
    // With glyphs 10 points wide, place 7 starts 7 * 20 = 140 pixels into the strip.
    pixels.x = strip_->pixels.x + static_cast<float>(place) * pixels.width;
    canvas.Quad(pen, strip_->texture, pixels, rect, GetColor());
    rect.x += glyph_.width;
  }
  Node::Draw(canvas, pen);
}

}  // namespace engine
