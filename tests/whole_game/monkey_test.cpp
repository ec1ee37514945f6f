/*
 * Plays the whole game with random input in six configurations, and fails if the game reports an
 * error, sends CSysExitGame or gets to a state with no way back to a main screen. Each test
 * repeats a spree of random events, a walk back, the checks and a change of scene. One generator
 * in the fixture seeds the games and picks the scenes. A restart replaces the game and the monkey,
 * while the home folder, the hours skipped and the record of layouts and handlers last for the
 * whole test.
 */
#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include <limits>
#include <ranges>
#include <set>

#include "playtest/temp_folder.h"
#include "support/game.h"
#include "whole_game/long_run.h"

namespace test {
namespace {

using engine::Button;
using engine::Handle;

constexpr int kEventsPerSpree = 250;
// With half a second's wait in each step, the search gives up after 100 seconds of waiting.
constexpr int kMaxStepsBack = 200;
constexpr int kLongestAbsence = 12 * 60 * 60;

struct Configuration {
  std::string_view name;
  std::string channel;
  int payment;
  std::string_view entry;  // the commands that come before the monkey
};

constexpr std::string_view kMainPage = "ccblogin/UIGameScene";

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

const std::array<Configuration, 6> kConfigurations{{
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
  // An empty handle, which counts as false in the conditions of FindsTheWayBack.
  return {};
}

// Leaves screen after screen as a player would, and waits where nothing offers a way out.
bool FindsTheWayBack(playtest::Driver& driver) {
  for (int step = 0; step < kMaxStepsBack; ++step) {
    auto buttons = playtest::Showing<Button>();
    // Obstructed buttons go first, so a main page under a popup does not count as reached, and the
    // popup's own way out is looked for instead.
    std::erase_if(buttons, [](const auto& button) { return !playtest::Obstacle(button).empty(); });
    if (WithWord(buttons, {"UIItemMenuStretchClick", "UILoginMenuStartGameClick"})) return true;
    if (WithWord(buttons, {"CreatRoleClick"})) {  // the one screen that only leads on
      // The step makes each name different, so that a second attempt does not repeat the first
      // one's.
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

class Monkey : public testing::TestWithParam<int> {
 protected:
  void Start() {
    // The monkey was made from this game's driver, so it goes before the game, and the old game is
    // gone before the next one opens the same home folder.
    monkey.reset();
    game.reset();
    const auto seed = static_cast<std::uint64_t>(random.Draw(std::numeric_limits<int>::max()));
    game.emplace(playtest::Options{
        .home = home.Path(), .seed = seed, .channel = setup.channel, .payment = setup.payment});
    // A restarted game catches up on all the hours skipped so far: after skips of 3600 and 7200
    // seconds it is moved 10800 ahead.
    game->Driver().Skip(absence);
    game->Do(setup.entry);
    monkey.emplace(game->Driver());
  }

  // Takes the monkey where it cannot get by itself: to a later hour, and to the screens that no button opens.
  void ChangeTheScene() {
    constexpr std::array kOpeners{"call StartCgShow [1]", "call SysCaptureBossShow", "call UISysMuhonShow",
                                  R"(call UISysGoShopTipShow ["商城"])"};
    const int seconds = random.Draw(kLongestAbsence);
    // Added before a possible Start, which skips the new game by the whole sum.
    absence += seconds;
    game->Driver().Skip(seconds);
    if (setup.entry == kFromStartUp && random.Draw(3) == 1) {
      Start();
    } else if (Game::Shown(kMainPage) && random.Draw(3) == 1) {
      game->Do(kOpeners.at(random.Draw(kOpeners.size()) - 1));
    }
  }

  void Spree() {
    for (int event = 0; event < kEventsPerSpree; ++event) {
      monkey->Act();
      for (std::string& layout : Game::Screens()) layouts.insert(std::move(layout));
    }
    // Gathered after every spree, because a restart discards the monkey and its counts.
    for (const auto& [handler, taps] : monkey->Taps()) {
      if (taps > 0) handlers.insert(handler);
    }
  }

  const Configuration& setup = kConfigurations.at(GetParam());
  // Seed 1 gives the six configurations 6 to 11 and seed 2 gives them 12 to 17, so no two share a
  // sequence.
  game::Random random{static_cast<std::uint64_t>(Seed()) * kConfigurations.size() + GetParam()};
  // Declared before the game, so that it is destroyed after it.
  const playtest::TempFolder home;
  double absence = 0;  // seconds
  std::optional<Game> game;
  std::optional<playtest::Monkey> monkey;
  std::set<std::string> layouts;
  std::set<std::string> handlers;
};

TEST_P(Monkey, BreaksNothingAndNeverShutsThePlayerIn) {
  Start();
  int events = 0;
  // Events come in whole sprees: 2000 makes eight, and 2100 would make nine, or 2250 events.
  while (events < Setting("KESTRUNE_MONKEY_EVENTS", 2000) && !HasFailure()) {
    Spree();
    events += kEventsPerSpree;
    SCOPED_TRACE(fmt::format("after {} events, on {}", events, Game::Screens()));
    EXPECT_TRUE(FindsTheWayBack(game->Driver())) << fmt::format("stuck on {}", Game::Screens());
    // Taken after the walk back, so that errors on the way count too.
    EXPECT_THAT(game->Driver().TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(game->Sent("CSysExitGame"), testing::IsEmpty());
    ChangeTheScene();
  }

  // A monkey that is stuck on a few screens shows nothing.
  EXPECT_GE(layouts.size(), 15) << fmt::format("{}", layouts);
  RecordProperty("events", events);
  RecordProperty("layouts", fmt::format("{}", layouts));
  RecordProperty("handlers", fmt::format("{}", handlers));
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range<int>(0, std::ssize(kConfigurations)),
                         [](const auto& test) { return std::string(kConfigurations.at(test.param).name); });

}  // namespace
}  // namespace test
