/*
 * Follows the player guide from entry through its chains of steps, checking which picture lies on
 * top and which steps are reported to the server. A test enters with a list of finished steps, and
 * a tap on the picture reports its step and may open the screen or step that comes next. What has
 * been offered is also remembered between entries, so the order of entries within a test matters.
 */
#include "hub/guide.h"

#include "core/globals.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;

constexpr std::string_view kGuide = "ccbnewer/NewerMain";

class Guide : public testing::Test {
 protected:
  void EnterWith(std::string_view steps_done) {
    // The list has to be in place before the entry, which decides from it whether to offer step
    // 16. The requests of the entry itself are then dropped.
    game.StubText("CSysGetPlayerGuideID", steps_done);
    game.Do("hold on\ncall ConnectEnterGameCallback [1]\nwait 1");
    game.Sent();
  }

  static void ExpectOnTop(int step) {
    EXPECT_EQ(Game::Screens().back(), kGuide);
    EXPECT_THAT(Game::Images("UIPlayerGuideNode"),
                ElementsAre("PlayerGuide/newerguide" + std::to_string(step) + ".png"));
  }

  Game game;
};

TEST_F(Guide, TheFirstStepsLeadToTheTaskScreenAndStayAboveIt) {
  EnterWith("");
  for (const int step : {16, 1, 2}) {
    ExpectOnTop(step);
    game.Do("tap NewplayerCloseClick");
  }
  EXPECT_THAT(game.Sent(),
              ElementsAre("CSysNetPlayerGuide(16)", "CSysNetPlayerGuide(1)", "CSysNetPlayerGuide(2)"));
  // Closing step 2 leaves the task screen on top; steps 3 and 19 wait until a task is taken there.
  EXPECT_EQ(Game::Screens().back(), "ccbtask/UITask");

  game.Do("tap UITaskTakeinTaskClick");
  for (const int step : {3, 19}) {
    ExpectOnTop(step);
    game.Do("tap NewplayerCloseClick");
  }
  MainPageShow();
  EXPECT_FALSE(Game::Shown(kGuide));
}

TEST_F(Guide, AChainEndsAtAStepThatIsDone) {
  // Of this list only the 1 counts. Empty and unreadable entries are passed over, and 160 must not
  // be mistaken for 16, so step 16 is shown and the chain stops before the finished step 1.
  EnterWith(",x,1,,160");
  ExpectOnTop(16);
  game.Do("tap NewplayerCloseClick");
  EXPECT_FALSE(Game::Shown(kGuide));
}

TEST_F(Guide, AHelpPageIsShownAndReportedThoughItsStepIsDone) {
  EnterWith("16,14");
  PlayerGuideShowOnce(PlayerGuideKey::Formation);
  EXPECT_FALSE(Game::Shown(kGuide));
  PlayerGuideShow(PlayerGuideKey::Formation);
  game.Do("tap NewplayerCloseClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetPlayerGuide(14)"));
  EXPECT_FALSE(Game::Shown(kGuide));
}

TEST_F(Guide, TheFirstDefeatLeadsFromTheStagesIntoTheBag) {
  // Step 16 is listed as done so that no guide covers the main page when its screens are noted for
  // the comparison at the end.
  EnterWith("16,7,18,6");
  const auto main_page_alone = Game::Screens();
  game.Do("stub SysGetUnlockCheckPointID 1\nstub CSysGetCurrentSceneID 1");
  game.Do("tap UIItemMenuActivePathClick\ntap UICopy1Click");
  PlayerGuideShowOnce(PlayerGuideKey::FirstDie);
  game.Do("tap NewplayerCloseClick");
  ExpectOnTop(5);
  game.Do("tap NewplayerCloseClick\ntap UIBagMenuCloseClick");
  EXPECT_EQ(Game::Screens(), main_page_alone);
}

// A step is offered once in a run to each role, whose own list on the server says what it has done.
TEST_F(Guide, AStepOfferedToOneRoleIsOfferedAgainToTheNext) {
  EnterWith("");
  ExpectOnTop(16);
  EnterWith("");
  EXPECT_FALSE(Game::Shown(kGuide));
  // A new server ID makes this another role, though the account is unchanged.
  gTempServerID = "2";
  EnterWith("");
  ExpectOnTop(16);
}

TEST_F(Guide, EveryStepHasAPictureThatFillsTheFrame) {
  // Relies on ChatBtn being the highest step and on the numbers running from 1 without a gap.
  for (int step = 1; step <= static_cast<int>(PlayerGuideKey::ChatBtn); ++step) {
    PlayerGuideShow(static_cast<PlayerGuideKey>(step));
    EXPECT_EQ(Game::Node("UIPlayerGuideNode")->Children().front()->ContentSize(), (engine::Size{640, 360}));
  }
}

}  // namespace
}  // namespace game
