/*
 * Sends gestures to the driver, then looks at the screen every tenth of a second until it is calm.
 * Taps, touches and drags count as gestures and end in Settle, which waits through WaitUntil. Wait
 * advances the count of watched seconds, and deadlines are measured on that count; time spent away
 * is summed apart from it.
 */
#include "playthrough/hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scroll_view.h"
#include "support/game.h"

namespace playthrough {
namespace {

using engine::Handle;
using engine::Vec2;

constexpr double kGlance = 0.1;       // seconds between two looks at the screen
constexpr double kLongestWait = 120;  // seconds
constexpr int kMostSwipes = 40;
constexpr float kShortestSwipe = 30;
constexpr float kLongestSwipe = 0.6F;  // of the list's width

constexpr std::array kInterludes{"ccblogin/UINetLoading", "ccblogin/UILoading", "ccbbattle/UIUpgrade"};

[[noreturn]] void GiveUp(std::string_view what) {
  throw playtest::Failure(
      fmt::format("waited in vain for {} among {}", what, fmt::join(test::Game::Screens(), ", ")));
}

// Looks only at direct children and takes the first table view. It fails at once if there is none,
// so the page must be open already.
Handle<engine::TableView> ListUnder(std::string_view holder) {
  if (const auto node = test::Game::Node(holder)) {
    for (const Handle<engine::Node> child : node->Children()) {
      if (const auto list = child.As<engine::TableView>()) return list;
    }
  }
  GiveUp(holder);
}

}  // namespace

bool IsOpen(std::string_view layout) { return std::ranges::count(test::Game::Screens(), layout) > 0; }

bool CanTap(std::string_view handler, std::optional<int> tag) {
  return std::ranges::any_of(playtest::Showing<engine::Button>(), [&](const auto& button) {
    return button->HandlerName() == handler && (!tag || button->Tag() == tag) &&
           playtest::Obstacle(button).empty();
  });
}

void Hands::Tap(std::string_view handler, std::optional<int> tag) {
  // Settling before every look clears interludes and guide pictures that turn up during the wait
  // and would cover the button.
  WaitUntil(handler, [&] {
    Settle();
    return CanTap(handler, tag);
  });
  driver_.Tap(handler, tag);
  ++gestures_;
  Settle();
}

bool Hands::TapIfPossible(std::string_view handler) {
  if (!CanTap(handler)) return false;
  Tap(handler);
  return true;
}

void Hands::Touch(Vec2 point) {
  driver_.Touch(point);
  ++gestures_;
  Settle();
}

void Hands::Drag(Vec2 from, Vec2 to) {
  driver_.Drag(from, to);
  ++gestures_;
  // Settle returns at once on a calm screen, so this gives the drag at least one glance to take
  // effect.
  Wait();
  Settle();
}

void Hands::Type(int box, std::string_view text) { driver_.Type(box, text); }

void Hands::WaitUntil(std::string_view what, const std::function<bool()>& done) {
  // Waits nested in `done` move the same count, so their time is charged to this deadline too.
  const double deadline = seconds_watched_ + kLongestWait;
  while (!done()) {
    if (seconds_watched_ > deadline) GiveUp(what);
    Wait();
  }
}

void Hands::StayAway(double seconds) {
  driver_.Skip(seconds);
  seconds_away_ += seconds;
}

engine::Rect Hands::ScrollTo(std::string_view holder, int cell) {
  const auto list = ListUnder(holder);
  const engine::Rect view = list->ScreenBox();
  for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
    const auto wanted = list->CellAt(cell);
    if (wanted && view.Contains(wanted->ScreenBox().Centre())) return wanted->ScreenBox();

    // The list coasts on for about as far as the finger went.
    const engine::Rect first = list->CellAt(list->FirstCell())->ScreenBox();
    // Reckons from the first cell, as the wanted one may have no node yet. With the view's centre
    // at 200, first cell 2 centred at 50, width 100 and cell 7 wanted, the gap is 50 + 500 - 200 =
    // 350 and half of it is 175.
    const float gap =
        first.Centre().x + static_cast<float>(cell - list->FirstCell()) * first.width - view.Centre().x;
    const float swipe = std::clamp(std::abs(gap) / 2, kShortestSwipe, view.width * kLongestSwipe);
    const Vec2 half{std::copysign(swipe / 2, gap), 0};
    Drag(view.Centre() + half, view.Centre() - half);
    // `last` starts empty, so rest takes two looks with the same offset.
    WaitUntil("the list to rest", [&, last = std::optional<float>()]() mutable {
      return std::exchange(last, list->Offset().x) == list->Offset().x;
    });
  }
  GiveUp(fmt::format("cell {} of {}", cell, holder));
}

void Hands::Wait() {
  driver_.Wait(kGlance);
  seconds_watched_ += kGlance;
}

void Hands::Settle() {
  while (true) {
    WaitUntil("an interlude to end", [] { return std::ranges::none_of(kInterludes, IsOpen); });
    if (!IsOpen("ccbnewer/NewerMain") || !CanTap("NewplayerCloseClick")) return;
    // Goes to the driver directly, since Tap would call Settle again. The loop then looks for a
    // further picture or interlude.
    driver_.Tap("NewplayerCloseClick");
    ++gestures_;
  }
}

}  // namespace playthrough
