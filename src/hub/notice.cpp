/*
 * Runs queued texts through a clipped bar, one at a time. Adding a text only queues it;
 * `UINoticeShowConstant` starts a pump that takes the next line whenever none is showing and
 * cancels itself once the queue is empty. A separate timer hides each line when its animation time
 * is up.
 */
#include "hub/notice.h"

#include <cmath>
#include <deque>
#include <string>
#include <utility>

#include "core/globals.h"
#include "core/widgets.h"
#include "engine/action.h"
#include "engine/scroll_view.h"
#include "hub/modules.h"

namespace game {
namespace {

using engine::Make;
using engine::TimerId;

constexpr Vec2 kViewCorner{engine::kDesignSize.width / 4, engine::kDesignSize.height * 3 / 4};
constexpr Vec2 kLeftMiddle{0, 0.5F};
constexpr Vec2 kFolded{1, 0.01F};
constexpr float kFontSize = 20;
constexpr engine::Color kTextColor{255, 232, 150};
constexpr float kFoldSeconds = 0.6F;
constexpr float kTextWidthPerSecond = 100;

struct Marquee {
  std::deque<std::string> queue;
  // Anything but `kNone` means that the queue is being worked off.
  TimerId pump = TimerId::kNone;
  TimerId schedulerEntry = TimerId::kNone;  // the hide of the line on screen
  bool showing = false;                     // outlasts the view, which a screen clear may take early
  Handle<Node> view;
} marquee;

void UINoticeHide() {
  if (marquee.view) marquee.view->RemoveFromParent();
  marquee.schedulerEntry = TimerId::kNone;
  marquee.showing = false;
}

Handle<Node> AddClippingView(const Ref<Sprite>& bar) {
  auto view = Make<engine::ScrollView>(bar->ContentSize(), engine::Direction::kHorizontal);
  view->SetBounce(false);
  // The scroll view serves only to clip the text, so the player must not be able to drag it.
  view->SetTouchEnabled(false);
  view->SetPosition(kViewCorner);
  view->Container().SetContentSize(bar->ContentSize());
  view->Container().AddChild(bar);
  return g_GameLayer->AddChild(view);  // over what is open now, under what opens later
}

// Builds the bar and sets it moving. Returns how long that lasts.
float UINoticeInit(std::string_view text) {
  const auto bar = Make<Sprite>("ResIcon/noticebar.png");
  const engine::Size size = bar->ContentSize();
  bar->SetAnchor(kLeftMiddle);
  bar->SetPosition({0, size.height / 2});
  bar->SetScale({1, 0});

  const auto label = bar->Add<Label>(text, kFontSize);
  label->SetColor(kTextColor);
  label->SetAnchor(kLeftMiddle);
  // The text starts just past the bar's right edge, where the view clips it.
  label->SetPosition({size.width, size.height / 2});

  const float text_width = label->ContentSize().width;
  // Only the text's width sets the time, while the distance includes the bar. A text 250 wide on a
  // bar 400 wide moves 650 in 3 seconds, and the line lasts 0.6 + 3 + 0.6 = 4.2 seconds in all.
  const float seconds = std::ceil(text_width / kTextWidthPerSecond);
  label->RunAction(engine::Sequence(
      {engine::Delay(kFoldSeconds), engine::MoveBy(seconds, {-(size.width + text_width), 0})}));
  bar->RunAction(engine::Sequence(
      {engine::ScaleTo(kFoldSeconds, 1), engine::Delay(seconds), engine::ScaleTo(kFoldSeconds, kFolded)}));

  marquee.view = AddClippingView(bar);
  return kFoldSeconds + seconds + kFoldSeconds;
}

void UINoticeShow(std::string_view text) {
  marquee.showing = true;
  marquee.schedulerEntry = Timers().After(UINoticeInit(text), UINoticeHide);
}

// The id is cleared along with the timer, so that `IsNoticeRunning` turns false and a later call
// can start a new pump.
void UINoticeShowEnd() { Timers().Cancel(std::exchange(marquee.pump, TimerId::kNone)); }

// The pump keeps running while the last line is on screen, so a text queued meanwhile follows
// without a new start.
void UINoticeShowNext() {
  if (marquee.showing) return;
  if (marquee.queue.empty()) return UINoticeShowEnd();
  UINoticeShow(marquee.queue.front());
  marquee.queue.pop_front();
}

}  // namespace

void InitNotice() { marquee = {}; }

void ForgetNotices() {
  // Must be cancelled before `UINoticeHide` clears the id; a hide left pending would later take
  // away another line.
  Timers().Cancel(marquee.schedulerEntry);
  UINoticeHide();
  UINoticeShowEnd();
  marquee.queue.clear();
}

engine::Rect NoticeBand() {
  // This sprite is made only to read the image's size and is not added to the scene.
  const engine::Size bar = Make<Sprite>("ResIcon/noticebar.png")->ContentSize();
  return {kViewCorner.x, kViewCorner.y, bar.width, bar.height};
}

void InsertNoticeCache(std::string_view text) { marquee.queue.emplace_back(text); }

bool IsNoticeRunning() { return marquee.pump != TimerId::kNone; }

void UINoticeShowConstant() {
  if (!IsNoticeRunning()) marquee.pump = Timers().Every(0, [](float) { UINoticeShowNext(); });
}

}  // namespace game
