/*
 * Edits, scrolls and draws one line of text. characters_ is what the edits work on; Store cuts it
 * to the limit, derives the UTF-8 value_ from it and ends in MoveCaret, which rebuilds shown_, the
 * scroll and the blink. Changes to the mask, the focus or the composed text pass through MoveCaret
 * too, so that drawing and hit tests can work from shown_. Ticking is switched on with the focus
 * and off with it, to blink the caret.
 */
#include "engine/edit_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr Color kDefaultInk{58, 32, 19};
constexpr float kPlaceholderOpacity = 0.5F;  // so that it does not pass for typed text
constexpr float kPadding = 8;
constexpr float kCaretWidth = 1.5F;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kLegibleShareOfHeight = 0.55F;
constexpr float kAlwaysLegibleSize = 18;

float Ems(std::u32string_view text) { return TextWidth(text, Stage::Current().Font()); }

}  // namespace

EditBox::EditBox(Size size) {
  SetAnchor(kCentreAnchor);
  SetColor(kDefaultInk);
  Node::SetContentSize(size);
}

std::string_view EditBox::Type() const { return "editbox"; }

std::optional<std::string> EditBox::Text() const {
  return masked_ ? std::string(characters_.size(), '*') : value_;
}

void EditBox::SetValue(std::string_view text) {
  // npos is clamped to the end of the text. No event is sent: only Insert and Erase report a
  // change.
  if (text != value_) Store(WithoutControls(DecodeUtf8(text)), std::u32string::npos);
}

void EditBox::SetMaxLength(int length) {
  max_length_ = static_cast<std::size_t>(std::max(length, 0));
  // Storing the same characters again cuts them to a lower limit, and Insert counts on that when
  // it subtracts their number from max_length_.
  Store(characters_, caret_);
}

void EditBox::SetMasked(bool masked) {
  masked_ = masked;
  MoveCaret(caret_);
}

std::string EditBox::Placeholder() const { return EncodeUtf8(placeholder_); }

void EditBox::SetPlaceholder(std::string_view text) {
  Change(placeholder_, WithoutControls(DecodeUtf8(text)));
}

void EditBox::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && focused_) Stage::Current().GetKeyboard().Focus({});
}

// The keyboard

void EditBox::Focus() {
  if (!enabled_) return;
  MoveCaret(characters_.size());
  Stage::Current().GetKeyboard().Focus(std::static_pointer_cast<EditBox>(shared_from_this()));
}

void EditBox::SetFocused(bool focused) {
  // Repeated calls stop here, so each gain or loss of focus is announced at most once.
  if (!Change(focused_, focused)) return;
  SetTicking(focused);
  Compose({});
  if (InScene()) Notify(focused ? Event::kBegan : Event::kEnded);
}

void EditBox::Removed() {
  CancelPress();
  SetFocused(false);
}

void EditBox::TouchEnded(Vec2 point) {
  if (!std::exchange(held_, false) || !Showing() || !ContainsScreenPoint(point)) return;
  // The first tap only focuses, with the caret at the end; later taps place it.
  if (!focused_) return Focus();
  const float x = ToLocal(point).x;
  // Stops at the first character whose middle is not left of the touch: for one reaching from 8 to
  // 18, a touch at 12 gives the gap before it and 14 the gap after.
  std::size_t gap = 0;
  while (gap < characters_.size() && (GapX(gap) + GapX(gap + 1)) / 2 < x) ++gap;
  MoveCaret(gap);
}

void EditBox::Notify(Event event) {
  if (const auto handler = handler_) Stage::Current().Dispatch([&] { handler(event); });
}

// Editing

void EditBox::Insert(std::string_view text) {
  const std::u32string fitting =
      WithoutControls(DecodeUtf8(text)).substr(0, max_length_ - characters_.size());
  // Cleared before Store, which would otherwise put the composed text into shown_ beside the
  // inserted text.
  composing_.clear();
  Store(std::u32string(characters_).insert(caret_, fitting), caret_ + fitting.size());
  if (!fitting.empty()) Notify(Event::kChanged);
}

void EditBox::Compose(std::string_view text) {
  composing_ = WithoutControls(DecodeUtf8(text));
  MoveCaret(caret_);
}

bool EditBox::Edit(Key key) {
  switch (key) {
    case Key::kBackspace:
      if (caret_ > 0) Erase(caret_ - 1);
      return true;
    case Key::kDelete:
      if (caret_ < characters_.size()) Erase(caret_);
      return true;
    case Key::kLeft:
      // Without the test, 0 - 1 would wrap to a huge index and be clamped to the end.
      if (caret_ > 0) MoveCaret(caret_ - 1);
      return true;
    case Key::kRight:
      MoveCaret(caret_ + 1);
      return true;
    case Key::kHome:
      MoveCaret(0);
      return true;
    case Key::kEnd:
      MoveCaret(characters_.size());
      return true;
    default:
      return false;
  }
}

void EditBox::Erase(std::size_t index) {
  Store(std::u32string(characters_).erase(index, 1), index);
  Notify(Event::kChanged);
}

void EditBox::Store(std::u32string characters, std::size_t caret) {
  characters_ = std::move(characters);
  if (characters_.size() > max_length_) characters_.resize(max_length_);
  value_ = EncodeUtf8(characters_);
  MoveCaret(caret);
}

// Also brings what is shown up to date, and scrolls it just enough to keep the caret in view.
void EditBox::MoveCaret(std::size_t index) {
  Change(caret_, std::min(index, characters_.size()));
  std::u32string shown = std::u32string(characters_).insert(caret_, composing_);
  if (masked_) shown.assign(shown.size(), U'*');
  Change(shown_, shown);

  const float room = ContentSize().width - 2 * kPadding;
  const float before_caret = Ems(shown.substr(0, caret_ + composing_.size())) * DrawnFontSize();
  const float overflow = Ems(shown) * DrawnFontSize() - room;
  // Scrolls right until the caret fits, left no further than the caret needs, and never past the
  // end of the text. With room for 100 and text 150 wide, a caret at the end scrolls to 50; moved
  // back to 20, it scrolls to 20.
  const float scroll = std::min({std::max(scroll_, before_caret - room), before_caret, overflow});
  Change(scroll_, focused_ ? std::max(scroll, 0.F) : 0);

  // Restarting the blink keeps the caret lit while keys are being pressed.
  blink_clock_ = 0;
  Change(caret_lit_, focused_);
}

// Drawing

void EditBox::Tick(float seconds) {
  blink_clock_ = std::fmod(blink_clock_ + seconds, 2 * kBlinkSeconds);
  Change(caret_lit_, blink_clock_ < kBlinkSeconds);
}

// At a clock of 0.7 the caret is dark and 0.5 - 0.2 = 0.3 seconds remain until it lights.
float EditBox::SecondsToNextTick() const { return kBlinkSeconds - std::fmod(blink_clock_, kBlinkSeconds); }

// A box 20 high draws at 11 or more, one 40 high at 18 or more, as 22 is capped; a larger
// font_size_ wins.
float EditBox::DrawnFontSize() const {
  return std::max(font_size_,
                  std::min(std::round(ContentSize().height * kLegibleShareOfHeight), kAlwaysLegibleSize));
}

float EditBox::GapX(std::size_t index) const {
  return kPadding - scroll_ + Ems(std::u32string_view{shown_}.substr(0, index)) * DrawnFontSize();
}

void EditBox::Draw(Canvas& canvas, const Pen& pen) const {
  const Size box = ContentSize();
  const float size = DrawnFontSize();
  canvas.Clipped(pen, {kPadding / 2, 0, box.width - kPadding, box.height}, [&] {
    const std::u32string& text = shown_.empty() ? placeholder_ : shown_;
    const Rect line{GapX(0), (box.height - size) / 2, Ems(text) * size, size};
    Pen ink = pen;
    if (shown_.empty()) ink.opacity *= kPlaceholderOpacity;
    canvas.Text(ink, text, line, shown_.empty() ? placeholder_color_ : GetColor());
    DrawCaret(canvas, pen);
  });
  Node::Draw(canvas, pen);
}

// What is being composed is underlined, and the caret stands after it.
void EditBox::DrawCaret(Canvas& canvas, const Pen& pen) const {
  const float height = DrawnFontSize() + 2;
  const float bottom = (ContentSize().height - height) / 2;
  const float start = GapX(caret_);
  const float end = GapX(caret_ + composing_.size());
  // With nothing composed the width is 0, and Canvas::Quad drops it.
  canvas.Fill(pen, {start, bottom, end - start, 1}, GetColor());
  if (caret_lit_) canvas.Fill(pen, {end, bottom, kCaretWidth, height}, GetColor());
}

}  // namespace engine
