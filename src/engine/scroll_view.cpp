/*
 * Scrolls a container inside a clipped view, by finger, wheel or call. Positions are handled as
 * one distance along the scrolling axis, from 0 at the start to MaxDistance at the end, and MoveTo
 * turns it back into an offset. A touch goes from pressed to dragging, and its release either
 * glides to a target or rests. While dragging, Tick measures the finger's speed; while gliding, it
 * moves the content.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas.h"
#include "engine/stage.h"

namespace engine {
namespace {

// Also the limit for a tap, so one touch cannot both tap and drag.
constexpr float kDragThreshold = 8;
constexpr float kOverscrollResistance = 0.4F;
constexpr float kWheelStep = 60;
// Speeds are in points a second.
constexpr float kTopSpeed = 3000;
constexpr float kRestSpeed = 8;
constexpr float kFastestTappable = 250;  // a touch on a faster list only stops it
constexpr float kRestDistance = 0.5F;
constexpr float kVelocityMemory = 0.04F;  // seconds over which the finger's speed is smoothed
// A glide is a critically damped spring: a soft one for momentum, a stiff one for settling.
constexpr float kSoft = 4;
constexpr float kStiff = 14;

}  // namespace

// Tells the view when it is resized.
class ScrollView::Content : public Node {
 public:
  void SetContentSize(Size size) override {
    const Handle<ScrollView> view = Parent().As<ScrollView>();
    // Taken before the size changes, because a vertical distance depends on the content's height.
    const float distance = view ? view->Distance() : 0;
    Node::SetContentSize(size);
    if (view) view->Resized(distance);
  }
};

ScrollView::ScrollView(Size view, Direction direction) : direction_(direction), container_(Make<Content>()) {
  Node::SetContentSize(view);
  container_->SetContentSize(view);
  AddChild(container_);
}

std::string_view ScrollView::Type() const { return "scroll"; }

void ScrollView::Draw(Canvas& canvas, const Pen& pen) const {
  canvas.Clipped(pen, RectOf(ContentSize()), [&] { Node::Draw(canvas, pen); });
}

// Position

float ScrollView::DistanceAt(Vec2 offset) const {
  // Vertical content starts at its top, but offsets are measured from the bottom. With content 500
  // high in a view of 200, offset -300 is distance 0 and offset 0 is distance 300.
  return Horizontal() ? -offset.x : offset.y + (container_->ContentSize().height - ContentSize().height);
}

float ScrollView::MaxDistance() const {
  return std::max(0.F, LengthOf(container_->ContentSize()) - LengthOf(ContentSize()));
}

float ScrollView::Clamped(float distance) const { return std::clamp(distance, 0.F, MaxDistance()); }

// Does not clamp, since a drag or a bounce may go past an end.
void ScrollView::MoveTo(float distance) {
  const float overhang = container_->ContentSize().height - ContentSize().height;
  container_->SetPosition(Horizontal() ? Vec2{-distance, Offset().y} : Vec2{Offset().x, distance - overhang});
  Scrolled();
}

void ScrollView::JumpTo(float distance) {
  if (state_ == State::kGliding) Enter(State::kResting);
  MoveTo(Clamped(distance));
}

void ScrollView::SetOffset(Vec2 offset) { JumpTo(DistanceAt(offset)); }

void ScrollView::ScrollToStart() { JumpTo(0); }

void ScrollView::ScrollToEnd() { JumpTo(MaxDistance()); }

void ScrollView::SetContentSize(Size size) {
  const float distance = Distance();
  Node::SetContentSize(size);
  Resized(distance);
}

void ScrollView::Resized(float distance) {
  // A glide under way continues, but to a target that still exists at the new size.
  target_ = Clamped(target_);
  MoveTo(Clamped(distance));
}

// Input

void ScrollView::Enter(State state) {
  state_ = state;
  // Only a glide inherits the speed, as its starting velocity.
  if (state != State::kGliding) velocity_ = dragged_ = 0;
  SetTicking(state == State::kDragging || state == State::kGliding);
}

// Both ends are converted now, so that a view sliding or growing under a still finger is not dragged.
Vec2 ScrollView::FingerTravel(Vec2 point) const { return ToLocal(point) - ToLocal(finger_); }

void ScrollView::TouchBegan(Vec2 point) {
  // Has to be read before Enter, which sets the speed to 0.
  may_tap_ = std::abs(velocity_) < kFastestTappable;
  finger_ = point;
  Enter(State::kPressed);
}

bool ScrollView::TouchMoved(Vec2 point) {
  const Vec2 move = FingerTravel(point);
  // While pressed, finger_ stays at the first point, so slow moves add up to the threshold and the
  // move that crosses it is applied whole.
  if (state_ == State::kPressed) DecideDrag(move);
  if (state_ != State::kDragging) return false;

  finger_ = point;
  dragged_ += Along(move);
  const float from = Distance();
  const float to = from + Along(move);
  // The part of the move that lies beyond an end, of which only 0.4 is followed. With a maximum of
  // 300, a move of 20 from 295 gives an excess of 15 and ends at 306.
  const float excess = (to - Clamped(to)) - (from - Clamped(from));
  MoveTo(bounce_ ? to - excess * (1 - kOverscrollResistance) : Clamped(to));
  return true;
}

void ScrollView::DecideDrag(Vec2 move) {
  if (move.Length() < kDragThreshold) return;
  Stage::Current().CancelPresses();
  const float across = Horizontal() ? move.y : move.x;
  if (std::abs(Along(move)) >= std::abs(across)) {
    Enter(State::kDragging);
  } else {
    // A slide across the list is not a drag, so the view lets go of the touch and only settles.
    Release();
  }
}

void ScrollView::TouchEnded(Vec2 point) {
  // Decided before CancelTouch, which changes the state.
  const bool tapped = state_ == State::kPressed && may_tap_ && FingerTravel(point).Length() < kDragThreshold;
  CancelTouch();
  if (tapped && Showing()) Tapped(point);
}

void ScrollView::CancelTouch() {
  if (state_ == State::kPressed || state_ == State::kDragging) Release();
}

void ScrollView::Removed() {
  velocity_ = 0;
  CancelTouch();
}

void ScrollView::Wheel(float notches) {
  if (state_ == State::kPressed || state_ == State::kDragging) return;
  // Notches in quick succession add up, because each starts from the target of the last glide.
  const float from = state_ == State::kGliding ? target_ : Distance();
  GlideTo(from - notches * (snap_ > 0 ? snap_ : kWheelStep), kStiff);
}

// Motion

void ScrollView::Release() {
  velocity_ = std::clamp(velocity_, -kTopSpeed, kTopSpeed);
  // This is where a soft spring lets that speed die out without overshooting: 400 points a second
  // coast for 100 points.
  const float coast = velocity_ / kSoft;
  if (snap_ <= 0) return GlideTo(Distance() + coast, kSoft);
  // One flick turns one page.
  const float reach = LengthOf(ContentSize()) / 2;
  GlideTo(Distance() + std::clamp(coast, -reach, reach), kStiff);
}

void ScrollView::GlideTo(float distance, float stiffness) {
  // At or past the end nothing is rounded, so that an end which is no multiple of the snap can be
  // reached.
  const bool snaps = snap_ > 0 && distance < MaxDistance();
  target_ = Clamped(snaps ? std::round(distance / snap_) * snap_ : distance);
  stiffness_ = stiffness;
  Enter(target_ == Distance() ? State::kResting : State::kGliding);
}

void ScrollView::Tick(float seconds) {
  if (state_ == State::kGliding) return Glide(seconds);
  if (seconds <= 0) return;
  // The old speed's weight fades with the frame's length, about two thirds at 0.016 seconds. A
  // finger that holds still adds no travel, so its speed dies away and the release does not fling.
  velocity_ =
      std::lerp(std::exchange(dragged_, 0) / seconds, velocity_, std::exp(-seconds / kVelocityMemory));
}

void ScrollView::Glide(float seconds) {
  const float from = Distance();
  // Past an end the spring turns stiff, which keeps the overshoot short.
  if (from != Clamped(from)) stiffness_ = kStiff;
  const float gap = from - target_;
  const float drift = velocity_ + stiffness_ * gap;
  const float decay = std::exp(-stiffness_ * seconds);
  // The exact solution of the spring, not a step of an approximation, so long frames cannot make
  // it unstable.
  const float to = target_ + (gap + drift * seconds) * decay;
  velocity_ = (velocity_ - stiffness_ * drift * seconds) * decay;

  // Both tests are needed, as the content may cross the target at speed.
  const bool arrived = std::abs(to - target_) < kRestDistance && std::abs(velocity_) < kRestSpeed;
  if (arrived) return JumpTo(target_);
  // Without bounce the glide stops at the end, where JumpTo clamps it.
  if (!bounce_ && to != Clamped(to)) return JumpTo(to);
  MoveTo(to);
}

}  // namespace engine
