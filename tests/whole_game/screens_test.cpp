/*
 * Opens and closes the screens of the catalogue, first in a row within one game for each starting
 * point, then each screen many times in a game of its own. Both tests run a screen's scripts in
 * the order reach, open, close, leave.
 */
#include "support/screens.h"

#include "engine/stage.h"
#include "support/game.h"
#include "whole_game/long_run.h"

namespace test {
namespace {

// What `stats` shows, once toasts and effects have run out.
std::pair<std::size_t, std::size_t> NodesAndTimers(Game& game) {
  game.Do("wait 12");
  return {engine::Node::Alive(), engine::Stage::Current().GetScheduler().Count()};
}

void Start(Game& game, std::string_view script) { game.Do("run " + std::string(script)); }

TEST(Catalogue, ScreensCanBeVisitedInARow) {
  for (const std::string_view start : {kAtLoginMenu, kAtMainPage}) {
    Game game;
    Start(game, start);
    for (const ScreenVisit& screen : AllScreens()) {
      if (screen.start != start) continue;
      SCOPED_TRACE(screen.name);
      // A fatal failure inside Do returns only from Do; the macro ends the test as well, before
      // later screens run from the wrong place.
      ASSERT_NO_FATAL_FAILURE(game.Do(screen.reach));
      EXPECT_FALSE(Game::Shown(screen.layout));
      ASSERT_NO_FATAL_FAILURE(game.Do(screen.open));
      EXPECT_TRUE(Game::Shown(screen.layout));
      ASSERT_NO_FATAL_FAILURE(game.Do(screen.close));
      EXPECT_FALSE(Game::Shown(screen.layout));
      ASSERT_NO_FATAL_FAILURE(game.Do(screen.leave));
    }
  }
}

class EveryScreen : public testing::TestWithParam<int> {};

TEST_P(EveryScreen, LeavesNoNodeOrTimerBehind) {
  const ScreenVisit& screen = AllScreens()[GetParam()];
  Game game;
  Start(game, screen.start);
  const auto visit = [&](int times) {
    game.Do(screen.reach);
    for (; times > 0 && !HasFailure(); --times) game.Do(screen.open + '\n' + screen.close);
    game.Do(screen.leave);
    return NodesAndTimers(game);
  };
  // What the first visit loads for good belongs to the baseline. One node left behind at each
  // opening would then show as 100 too many.
  const auto after_the_first = visit(1);
  EXPECT_EQ(visit(Setting("KESTRUNE_VISITS", 100)), after_the_first);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::Range<int>(0, std::ssize(AllScreens())),
                         [](const auto& test) { return std::string(AllScreens()[test.param].name); });

}  // namespace
}  // namespace test
