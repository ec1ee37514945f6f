/*
 * Breaks a text into lines, sizes it to its limits and draws it. Setters that change the measure
 * call Typeset, which leaves its results in `lines_`, `fitted_size_` and the content size; Draw
 * works from these alone. Line widths are stored per unit of font size, so they are multiplied by
 * `fitted_size_` wherever real widths are needed.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.3F;
constexpr float kShrinkStep = 0.97F;
constexpr float kSmallestFittedSize = 6;

// Of the room that is left over, the share that goes before the text.
float LeadingShare(Align align) { return align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5F : 1; }
float LeadingShare(VerticalAlign align) {
  return align == VerticalAlign::kTop ? 0 : align == VerticalAlign::kCentre ? 0.5F : 1;
}

}  // namespace

Label::Label(std::string_view text, float font_size) : text_(DecodeUtf8(text)), font_size_(font_size) {
  SetAnchor(kCentreAnchor);
  Typeset();
}

std::string_view Label::Type() const { return "label"; }

std::optional<std::string> Label::Text() const { return EncodeUtf8(text_); }

void Label::SetText(std::string_view text) {
  if (Change(text_, DecodeUtf8(text))) Typeset();
}

void Label::SetFontSize(float size) {
  if (Change(font_size_, size)) Typeset();
}

void Label::SetBox(Size box) {
  if (Change(box_, box)) Typeset();
}

void Label::SetMaxWidth(float width) {
  if (Change(max_width_, width)) Typeset();
}

// Alignment only shifts lines in Draw, so nothing is typeset again.
void Label::SetAlign(Align horizontal, VerticalAlign vertical) {
  Change(align_, horizontal);
  Change(vertical_align_, vertical);
}

void Label::SetOutline(float width, Color color) {
  Change(outline_, width);
  Change(outline_color_, color);
}

void Label::Typeset() {
  fitted_size_ = font_size_;
  BreakIntoLines();
  // Smaller text fits more on a line, so each step breaks the lines anew. Rounding down makes the
  // steps whole: 20 * 0.97 = 19.4 becomes 19. The loop ends at 6 or less, even if the text is
  // still too tall.
  while (box_.height > 0 && Measure().height > box_.height && fitted_size_ > kSmallestFittedSize) {
    fitted_size_ = std::floor(fitted_size_ * kShrinkStep);
    BreakIntoLines();
  }
  // Width grows in proportion to size, so one scaling is enough: 300 wide at size 18 with a limit
  // of 200 gives size 12.
  if (const float width = Measure().width; box_.width <= 0 && max_width_ > 0 && width > max_width_) {
    fitted_size_ *= max_width_ / width;
  }
  const Size text = Measure();
  // The base version is named because the override calls SetBox, which would take the measured
  // size for a box and typeset again.
  Node::SetContentSize(
      {box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height});
}

void Label::BreakIntoLines() {
  lines_ = BreakLines(text_, fitted_size_ > 0 ? box_.width / fitted_size_ : 0, Stage::Current().Font());
}

Size Label::Measure() const {
  // An empty text keeps the height of one line, and there is no widest line to look up.
  if (lines_.empty()) return {0, fitted_size_};
  const float widest = std::ranges::max_element(lines_, {}, &TextLine::width)->width;
  // The last line adds no gap: three lines at size 10 are (1 + 2 * 1.3) * 10 = 36 high.
  return {widest * fitted_size_, (1 + static_cast<float>(lines_.size() - 1) * kLinePitch) * fitted_size_};
}

void Label::Draw(Canvas& canvas, const Pen& pen) const {
  const Size box = ContentSize();
  // The lower edge of the first line, with y growing upwards. A box 100 high with text 36 high at
  // size 10, centred, gives 100 - 64 * 0.5 - 10 = 58.
  float y = box.height - (box.height - Measure().height) * LeadingShare(vertical_align_) - fitted_size_;
  for (const TextLine& line : lines_) {
    const float width = line.width * fitted_size_;
    canvas.Text(pen, line.text, {(box.width - width) * LeadingShare(align_), y, width, fitted_size_},
                GetColor(), outline_, outline_color_);
    y -= fitted_size_ * kLinePitch;
  }
  Node::Draw(canvas, pen);
}

}  // namespace engine
