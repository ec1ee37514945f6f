#include "playtest/monkey.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "engine/edit_box.h"
#include "engine/stage.h"
#include "playtest/scene.h"

namespace playtest {
namespace {

constexpr auto kExitHandlers = std::to_array<std::string_view>(
    {"UIBagBreakConfirmClick", "UISystemExitClick", "UIUpdateConfirmClick", "UIUpdateCancelClick"});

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

}  // namespace

void Monkey::Act() {
  static constexpr std::array<std::pair<int, void (Monkey::*)()>, 6> kPercentages{{
      {60, &Monkey::TapControl},
      {18, &Monkey::Touch},
      {8, &Monkey::Drag},
      {5, &Monkey::Type},
      {1, &Monkey::Back},
      {8, &Monkey::Wait},
  }};
  int roll = random_.Draw(100);
  for (const auto& [share, act] : kPercentages) {
    roll -= share;
    if (roll <= 0) return (this->*act)();
  }
}

std::optional<engine::Vec2> Monkey::SafePoint() {
  const auto draw = [this](float limit) { return static_cast<float>(random_.Draw(static_cast<int>(limit))); };
  const engine::Vec2 point{draw(engine::kDesignSize.width), draw(engine::kDesignSize.height)};
  if (Exits(engine::Stage::Current().TouchTarget(point).As<engine::Button>())) return std::nullopt;
  return point;
}

void Monkey::TapControl() {
  auto buttons = Showing<engine::Button>();
  std::erase_if(buttons, [](const auto& button) { return Exits(button) || !Obstacle(button).empty(); });
  if (buttons.empty()) return Wait();
  driver_.Touch(Pick(buttons)->ScreenBox().Centre());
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
  const bool valid = random_.Draw(2) == 1;
  for (const auto& box : Showing<engine::EditBox>()) box->SetValue(valid ? kValidText : Pick(kOddTexts));
}

void Monkey::Back() {
  if (game::PaymentKind() != game::kPaymentType::PAYMENT_SDK_MIGU) driver_.Back();
}

void Monkey::Wait() { driver_.Wait(random_.Draw(10) / 10.0); }

}  // namespace playtest
