/*
 * Draws a button and turns touches into clicks. A touch sets `held_` when it begins, `pressed_`
 * follows whether it is inside, and its end decides on the click; CancelPress clears both, also
 * when the button is disabled or removed. Face chooses the picture from the enabled and selected
 * states, and changes of size, pictures or selection pass through UpdateTitle where the caption
 * depends on them.
 */
#include "engine/button.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr float kLargestPressInset = 4;  // in points, so that a wide row does not lurch
constexpr float kPressedBrightness = 0.82F;
constexpr float kDisabledBrightness = 0.6F;
constexpr float kTitleMarginShare = 0.07F;
constexpr float kLargestTitleMargin = 10;
constexpr int kTitleZOrder = 1;

Transform PressedTransform(Size size) {
  const float scale =
      std::max(kPressedScale, 1 - 2 * kLargestPressInset / std::max({size.width, size.height, 1.F}));
  return Transform::Place(size.Centre() * (1 - scale), 0, {scale, scale});
}

}  // namespace

Button::Button() { SetAnchor(kCentreAnchor); }

Button::Button(const Images& images) : Button() { SetImages(images); }

std::string_view Button::Type() const { return "button"; }

const Frame* Button::Face() const {
  // Without a disabled picture the choice falls through to the selected or normal one, which Draw
  // then dims.
  if (!enabled_ && disabled_face_ != nullptr) return disabled_face_;
  return selected_ && selected_face_ != nullptr ? selected_face_ : normal_face_;
}

const std::string& Button::Image() const { return NameOf(Face()); }

void Button::SetImages(const Images& images) {
  Assets& assets = Stage::Current().GetAssets();
  Change(normal_face_, assets.Picture(images.normal));
  Change(selected_face_, assets.Picture(images.selected));
  Change(disabled_face_, assets.Picture(images.disabled));
  // Calls the base method on purpose: the button's own would set `sized_`, and the picture would
  // then be drawn as a nine-patch.
  if (!sized_ && normal_face_ != nullptr) Node::SetContentSize(normal_face_->size);
  UpdateTitle();
}

void Button::SetContentSize(Size size) {
  sized_ = true;
  Node::SetContentSize(size);
  UpdateTitle();
}

Label& Button::Title() {
  if (!title_) {
    title_ = AddChild(Make<Label>(), kTitleZOrder);
    title_->SetAlign(Align::kCentre);
    // Works only once `title_` is set, as UpdateTitle returns early without it. It gives the new
    // caption the offset and colours that were set before it existed.
    UpdateTitle();
  }
  return *title_;
}

void Button::SetTitleColors(Color normal, Color selected) {
  title_colors_ = {normal, selected};
  UpdateTitle();
}

void Button::SetTitleOffset(float y) {
  title_offset_ = y;
  UpdateTitle();
}

void Button::UpdateTitle() {
  if (!title_) return;
  const Size size = ContentSize();
  title_->SetPosition(size.Centre() + Vec2{0, title_offset_});
  // The margin on each side is 7% of the width, up to 10 points: a width of 100 leaves 86, a width
  // of 200 leaves 180.
  title_->SetMaxWidth(size.width - 2 * std::min(size.width * kTitleMarginShare, kLargestTitleMargin));
  if (title_colors_) title_->SetColor(selected_ ? title_colors_->selected : title_colors_->normal);
}

void Button::SetEnabled(bool enabled) {
  // Disabling in the middle of a touch drops the press, so lifting the finger does not click.
  if (Change(enabled_, enabled) && !enabled) CancelPress();
}

void Button::SetSelected(bool selected) {
  if (Change(selected_, selected) && title_colors_) UpdateTitle();
}

void Button::SetHandler(std::string name, std::function<void(int)> on_click) {
  handler_name_ = std::move(name);
  on_click_ = std::move(on_click);
}

void Button::TouchBegan(Vec2 /*point*/) {
  held_ = true;
  Change(pressed_, true);
}

bool Button::TouchMoved(Vec2 point) {
  // Sliding out only ends the pressed look; `held_` stays, so sliding back in can still click.
  Change(pressed_, held_ && ContainsScreenPoint(point));
  return false;
}

void Button::TouchEnded(Vec2 point) {
  // Worked out before CancelPress, which clears `held_`.
  const bool clicked = held_ && Showing() && ContainsScreenPoint(point);
  CancelPress();
  // Runs a copy, since the handler may replace `on_click_` or remove the button while it runs.
  if (const auto on_click = on_click_; clicked && on_click) on_click(Tag());
}

void Button::CancelPress() {
  held_ = false;
  Change(pressed_, false);
}

void Button::Draw(Canvas& canvas, const Pen& pen) const {
  Pen own = pen;
  if (pressed_ && feedback_) {
    own.transform = pen.transform * PressedTransform(ContentSize());
    own.brightness *= kPressedBrightness;
  } else if (!enabled_ && disabled_face_ == nullptr) {
    own.brightness *= kDisabledBrightness;
  }

  if (const Frame* face = Face(); face != nullptr && sized_) {
    canvas.NinePatch(own, *face, ContentSize(), insets_, GetColor());
  } else if (face != nullptr) {
    // Centres a picture that differs in size from the button: one of 110 by 50 on a button of 100
    // by 40 starts at {-5, -5}.
    const Vec2 corner = ContentSize().Centre() - face->size.Centre();
    canvas.Picture(own, *face, {corner.x, corner.y, face->size.width, face->size.height}, GetColor());
  }
  Node::Draw(canvas, own);
}

}  // namespace engine
