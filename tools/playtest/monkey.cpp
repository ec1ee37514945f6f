/*
 * Picks random actions for the driver, weighted towards tapping buttons. Act draws one action;
 * points and buttons come from SafePoint and PickTappable, which turn down the handlers in
 * kExitHandlers. TapControl and Type fall back to another action when the screen has nothing for
 * them. The draws share one generator seeded from the options, so adding, dropping or reordering a
 * draw changes what a given seed plays.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "engine/edit_box.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "playtest/scene.h"

namespace playtest {
namespace {

constexpr auto kExitHandlers = std::to_array<std::string_view>(
    {"UIBagBreakConfirmClick", "UISystemExitClick", "UIUpdateConfirmClick", "UIUpdateCancelClick"});

// A button that was picked gives way to up to this many others, if they were tapped less.
constexpr int kMaxRivals = 4;

// The same valid text in every box registers an account and logs it in.
constexpr std::string_view kValidText = "monkey01";
constexpr auto kOddTexts = std::to_array<std::string_view>({
    "",
    "7",
    "-1",
    "青霜",
    "%s{}%n",
    "'; --\"",
    "<b>&amp;",
    "\xF0\x9F\x90\x92",
    "\xFF\xC3",
    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
});

bool Exits(const engine::Handle<engine::Button>& button) {
  return button && std::ranges::count(kExitHandlers, button->HandlerName()) > 0;
}

// The pictures of the screen in front: slots, icons and figures take touches without being buttons.
std::vector<engine::Vec2> Landmarks() {
  engine::Handle<engine::Node> front;
  for (const auto& screen : game::g_GameLayer->Children()) {
    // The last child at z-order 0 wins. With none, the empty handle makes Showing search the whole
    // scene.
    if (screen->ZOrder() == 0) front = screen;
  }
  std::vector<engine::Vec2> points;
  for (const auto& sprite : Showing<engine::Sprite>(front)) {
    if (const engine::Vec2 centre = sprite->ScreenBox().Centre(); OnScreen(centre)) points.push_back(centre);
  }
  return points;
}

}  // namespace

void Monkey::Act() {
  // The shares must add up to 100, since the draw runs from 1 to 100 and has to land on an action.
  // A roll of 72 goes to 22, to 2 and then to -6, which is Drag.
  static constexpr std::array<std::pair<int, void (Monkey::*)()>, 6> kPercentages{{
      {50, &Monkey::TapControl},
      {20, &Monkey::Touch},
      {8, &Monkey::Drag},
      {15, &Monkey::Type},
      {1, &Monkey::Back},
      {6, &Monkey::Wait},
  }};
  int roll = random_.Draw(100);
  for (const auto& [share, act] : kPercentages) {
    roll -= share;
    if (roll <= 0) return (this->*act)();
  }
}

std::optional<engine::Vec2> Monkey::SafePoint() {
  const auto draw = [this](float limit) { return static_cast<float>(random_.Draw(static_cast<int>(limit))); };
  engine::Vec2 point{draw(engine::kDesignSize.width), draw(engine::kDesignSize.height)};
  // Two times out of three the centre of a picture replaces the random point, if there is one.
  if (random_.Draw(3) > 1) {
    if (const auto landmarks = Landmarks(); !landmarks.empty()) point = Pick(landmarks);
  }
  if (Exits(engine::Stage::Current().TouchTarget(point).As<engine::Button>())) return std::nullopt;
  return point;
}

// Asking whether a touch would get through is costly, so only the buttons that are picked are asked.
engine::Handle<engine::Button> Monkey::PickTappable(std::vector<engine::Handle<engine::Button>>& buttons) {
  // Buttons that fail are dropped from the caller's list, so a later call does not ask about them
  // again. The button returned stays in it.
  while (!buttons.empty()) {
    auto button = Pick(buttons);
    if (!Exits(button) && Obstacle(button).empty()) return button;
    std::erase_if(buttons, [&](const auto& other) { return other.Get() == button.Get(); });
  }
  return {};
}

void Monkey::TapControl() {
  auto buttons = Showing<engine::Button>();
  auto button = PickTappable(buttons);
  if (!button) return Wait();
  for (int rivals = random_.Draw(kMaxRivals + 1) - 1; rivals > 0; --rivals) {
    // Not empty, since the button found first is still in the list; it may even be drawn as its
    // own rival.
    const auto rival = PickTappable(buttons);
    if (taps_[rival->HandlerName()] < taps_[button->HandlerName()]) button = rival;
  }
  // Counted by handler, so buttons that share one also share their count.
  ++taps_[button->HandlerName()];
  driver_.Touch(button->ScreenBox().Centre());
}

void Monkey::Touch() {
  if (const auto point = SafePoint()) driver_.Touch(*point);
}

void Monkey::Drag() {
  const auto from = SafePoint();
  const auto to = SafePoint();
  if (from && to) driver_.Drag(*from, *to);
}

void Monkey::Type() {
  const auto boxes = Showing<engine::EditBox>();
  if (boxes.empty()) return TapControl();
  const bool valid = random_.Draw(3) > 1;
  // Whether the text is valid is drawn once for all boxes, but an odd text is drawn anew for each.
  for (const auto& box : boxes) box->SetValue(valid ? kValidText : Pick(kOddTexts));
}

void Monkey::Back() {
  if (game::PaymentKind() != game::kPaymentType::PAYMENT_SDK_MIGU) driver_.Back();
}

// Between 0.1 and 1 second, in tenths.
void Monkey::Wait() { driver_.Wait(random_.Draw(10) / 10.0); }

}  // namespace playtest
