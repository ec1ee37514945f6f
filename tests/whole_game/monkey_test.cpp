#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include <ranges>
#include <set>

#include "support/game.h"
#include "whole_game/long_run.h"

namespace test {
namespace {

using engine::Button;
using engine::Handle;

constexpr int kEventsPerSpree = 250;
constexpr int kMaxStepsBack = 200;

struct Setup {
  std::string_view name;
  std::string channel;
  int payment;
  std::string_view entry;  // the commands that come before the monkey
};

constexpr std::string_view kFromStartUp;
constexpr std::string_view kPlainEntry = "run steps/well_off_player.play";
constexpr std::string_view kQihooEntry = R"(run steps/login_menu.play
tap UILoginMenuStartGameClick
tap SandboxLoginConfirmClick
wait 0.5
tap CreatRoleClick
wait 0.5
tap UISignInCloseClick)";
constexpr std::string_view kMiguEntry = R"(run steps/login_menu.play
tap UILoginMenuStartGameClick
wait 0.5
tap CreatRoleClick
wait 0.5
tap UISignInCloseClick)";

const std::array<Setup, 6> kSetups{{
    {"plain_from_start_up", "1", 0, kFromStartUp},
    {"plain_in_game", "1", 0, kPlainEntry},
    {"qihoo360_from_start_up", "qihoo360", 0, kFromStartUp},
    {"qihoo360_in_game", "qihoo360", 0, kQihooEntry},
    {"migu_from_start_up", "1", 8, kFromStartUp},
    {"migu_in_game", "1", 8, kMiguEntry},
}};

// The last of the buttons whose handler's name has one of the words, the earlier words first.
Handle<Button> WithWord(const std::vector<Handle<Button>>& buttons,
                        std::initializer_list<std::string_view> words) {
  for (const std::string_view word : words) {
    for (const auto& button : buttons | std::views::reverse) {
      if (button->HandlerName().find(word) != std::string::npos) return button;
    }
  }
  return {};
}

// Leaves screen after screen as a player would, and waits where nothing offers a way out.
bool FindsTheWayBack(playtest::Driver& driver) {
  for (int step = 0; step < kMaxStepsBack; ++step) {
    const auto buttons = playtest::SafeButtons();
    if (WithWord(buttons, {"UIItemMenuStretchClick", "UILoginMenuStartGameClick"})) return true;
    if (WithWord(buttons, {"CreatRoleClick"})) {  // the one screen that only leads on
      driver.Type(1, fmt::format("返{}", step));
      driver.Tap("CreatRoleClick");
    } else if (const auto out = WithWord(buttons, {"Close", "Colse", "Cancel", "Cancle", "FinishClick",
                                                   "Skip", "Back", "MessageBox"})) {
      driver.Touch(out->ScreenBox().Centre());
    }
    driver.Wait(0.5);
  }
  return false;
}

class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, BreaksNothingAndNeverShutsThePlayerIn) {
  const auto& setup = kSetups.at(GetParam());
  Game game({.seed = static_cast<std::uint64_t>(Seed()), .channel = setup.channel, .payment = setup.payment});
  ASSERT_NO_FATAL_FAILURE(game.Do(setup.entry));
  playtest::Monkey monkey(game.Driver());
  std::set<std::string> layouts;

  const int events = Setting("KESTRUNE_MONKEY_EVENTS", 2000);
  for (int event = 1; event <= events; ++event) {
    monkey.Act();
    for (const std::string& layout : Game::Screens()) layouts.insert(layout);
    ASSERT_THAT(game.Driver().TakeErrors(), testing::IsEmpty()) << "at event " << event;
    if (event % kEventsPerSpree != 0 && event != events) continue;
    ASSERT_THAT(game.Sent("CSysExitGame"), testing::IsEmpty());
    ASSERT_TRUE(FindsTheWayBack(game.Driver()))
        << "after event " << event << ", from " << testing::PrintToString(Game::Screens());
  }

  // A monkey that is stuck on a few screens shows nothing.
  EXPECT_THAT(layouts, testing::Contains("ccblogin/UIGameScene"));
  EXPECT_GE(layouts.size(), 15) << testing::PrintToString(layouts);
  RecordProperty("layouts", fmt::format("{}", layouts));
  RecordProperty("taps", fmt::format("{}", monkey.Taps()));
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range<int>(0, std::ssize(kSetups)),
                         [](const auto& test) { return std::string(kSetups.at(test.param).name); });

}  // namespace
}  // namespace test
