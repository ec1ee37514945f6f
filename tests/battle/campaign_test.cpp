/*
 * Follows a player from the map of copies to the stages and on to a battle or a sweep. Stubs stand
 * in for the realm's progress, scene and stamina, taps drive the screens, and Answer plays the
 * server's replies. Stage IDs run on through the copies, ten to each, so place 3 of copy 2 is
 * stage 13. The CampaignTasks tests look at the kills that battles and sweeps report, and the last
 * test brings tables of its own.
 */
#include <fmt/format.h>

#include "battle/stage_screen.h"
#include "battle/sweep_dialog.h"
#include "core/features.h"
#include "core/globals.h"
#include "engine/button.h"
#include "hub/task_fixture.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kCopies = "ccbbattle/UICopy";
constexpr std::string_view kStages = "ccbbattle/UIStage";
constexpr std::string_view kToast = "ccblogin/UIToast";

class Campaign : public testing::Test {
 protected:
  // Starts in scene 1 with stage 5 open. A test that needs another state stubs it again before it
  // shows a screen.
  Campaign() {
    game.OpenHeldMainPage();
    game.Do("stub CSysGetCurrentSceneID 1");
    Unlock(5);
    SysClearScreen();
    game.Sent();
  }

  // The ID is that of the open stage: with 5, stages 1 to 4 are passed and those from 6 on are
  // locked.
  void Unlock(int stage_id) { game.Do(fmt::format("stub SysGetUnlockCheckPointID {}", stage_id)); }
  void SetStamina(int stamina) { game.Do(fmt::format("stub CSysGetMySelfPhysical {}", stamina)); }

  // The item is the first child of its place's node, so the stage screen must be open. Fetch it
  // again after a refresh instead of keeping the handle.
  static engine::Handle<engine::Layout> StageItem(int place) {
    return engine::Handle<engine::Node>(Game::Node(fmt::format("UIstage{}Node", place))->Children().front())
        .As<engine::Layout>();
  }

  // Compares two heights a tenth of a second apart, so calling it also moves the game's clock on.
  bool Jumps(const engine::Handle<engine::Node>& node) {
    const float before = node->Position().y;
    game.Do("wait 0.1");
    return node->Position().y != before;
  }

  Game game;
};

TEST_F(Campaign, CopiesOpenInOrderAndOnlyFromTheirOwnMap) {
  // Stage 12 lies in copy 2: copy 1 is passed, copy 2 is the open one that jumps, and copy 3 is
  // still covered.
  Unlock(12);
  SysCopyShow();
  EXPECT_FALSE(Jumps(Game::Node("UICopy1Layer")));
  EXPECT_TRUE(Jumps(Game::Node("UICopy2Layer")));
  EXPECT_FALSE(Game::Node("UICopy2_DIV")->Visible());
  EXPECT_TRUE(Game::Node("UICopy3_DIV")->Visible());
  EXPECT_THAT(Game::Images("UICopy2Node"), ElementsAre("stage_huwang.png"));
  EXPECT_FALSE(game.Try("tap UICopy3Click"));

  // The player is in scene 1, so copy 2 is refused with a toast although it is open. Copy 1 then
  // opens its stages in place of the copies.
  game.Do("tap UICopy2Click\nexpect 不在当前副本的地图！");
  EXPECT_THAT(Game::Screens(), ElementsAre(kCopies, kToast));
  game.Do("tap UICopy1Click");
  EXPECT_THAT(Game::Screens(), ElementsAre(kStages, kToast));
  game.Do("tap UIStageCloseClick");
  EXPECT_THAT(Game::Screens(), ElementsAre(kCopies, kToast));
}

TEST_F(Campaign, StagesArePassedOpenOrLocked) {
  UISysCopyStageShow(1);
  for (int place = 1; place <= 10; ++place) {
    SCOPED_TRACE(place);
    const auto item = StageItem(place);
    // Place 5 is the edge of all these conditions: it can be entered and it jumps, but it is not
    // yet passed and so has no sweep button.
    EXPECT_EQ(item->Find<engine::Button>("UIStageItemBtn")->Enabled(), place <= 5);
    EXPECT_EQ(item->Find("UIStageItemShadeImg")->Visible(), place > 5);
    EXPECT_EQ(item->Find("UIStageItemSweepBtn")->Visible(), place < 5);
    EXPECT_EQ(Game::Images(fmt::format("UIStageStatusImg{}", place)).front() == "dotted_line.png", place < 5);
    EXPECT_EQ(Jumps(item->Find("UIStageItemActionNode")), place == 5);
  }
  Unlock(6);
  // Updates the screen that is already open. Stage 5 gains its sweep button once 6 is the open
  // one.
  RefreshCopyStageData();
  EXPECT_TRUE(StageItem(5)->Find("UIStageItemSweepBtn")->Visible());

  SysClearScreen();
  // With no stage screen open, a refresh must not bring one up.
  RefreshCopyStageData();
  EXPECT_THAT(Game::Screens(), IsEmpty());
}

// The realm tells of a finished campaign with a progress past its last stage.
TEST_F(Campaign, AFinishedCampaignHasEveryStagePassedAndNoCopyClosed) {
  // Six copies of ten stages end at 60, so 61 is the first progress past them all.
  Unlock(61);
  // Copy 6 can be entered only from its own map.
  game.Do("stub CSysGetCurrentSceneID 6");
  SysCopyShow();
  for (int copy = 1; copy <= 6; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_FALSE(Game::Node(fmt::format("UICopy{}_DIV", copy))->Visible());
    EXPECT_TRUE(Game::Node(fmt::format("CopyPassed{}", copy))->Visible());
    EXPECT_FALSE(Jumps(Game::Node(fmt::format("UICopy{}Layer", copy))));
  }
  game.Do("tap UICopy6Click");
  for (int place = 1; place <= 10; ++place) {
    SCOPED_TRACE(place);
    const auto item = StageItem(place);
    EXPECT_TRUE(item->Find("UIStageItemSweepBtn")->Visible());
    EXPECT_EQ(Game::Images(fmt::format("UIStageStatusImg{}", place)).front(), "dotted_line.png");
    EXPECT_FALSE(Jumps(item->Find("UIStageItemActionNode")));
  }
  SetStamina(15);
  game.Do("tap UIStageItemSweepClick 60\ntap UIMopupClick");
  // The arguments are copy, stage and number of runs. The dialog starts at 3 runs, which at 5
  // stamina each need exactly the 15 stubbed above.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(6,60,3)"));
}

TEST_F(Campaign, EveryStageAndSweepButtonCanBeReachedWithoutADrag) {
  // All of copy 2, stages 11 to 20, is passed, so each item has both its sweep and its battle
  // button.
  Unlock(21);
  SetStamina(15);
  UISysCopyStageShow(2);
  for (int id = 11; id <= 20; ++id) {
    game.Do(
        fmt::format("tap UIStageItemSweepClick {}\ntap UIMopupClick\ncall CopyStageSweepCallBack [1]", id));
    game.Do(fmt::format("tap UIMopupCloseClick\ntap UIStageItemClick {}", id));
    // A refusal opens no battle, which leaves the stage screen in place for the next item.
    game.Do("call EnterCopyStageBattleCallBack [16]");
    EXPECT_THAT(game.Sent(), ElementsAre(fmt::format("CSysNetSweepBarrier(2,{},3)", id),
                                         fmt::format("CSysNetBeginBattle(2,{})", id)));
  }
}

TEST_F(Campaign, ADragStopsAtTheEdgesAndStartsNoBattle) {
  UISysCopyStageShow(1);
  const auto layer = Game::Node("UICopyStageDragLayer");
  // The drag begins on a stage item, where a mere tap would start a battle.
  const engine::Vec2 stage = StageItem(3)->ToScreen({});
  game.Do(fmt::format("drag {} {} {} {}", stage.x, stage.y, stage.x - 100, stage.y + 10));
  // The finger also moved 10 down, but the layer follows it sideways only.
  EXPECT_EQ(layer->Position(), engine::Vec2(-100, 0));
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Do("drag 700 20 100 20");
  // The stop on this side is where the layer's right edge meets the right edge of the 800 wide
  // screen. The drags of 600 are long enough to run into either stop.
  EXPECT_EQ(layer->Position().x, 800 - layer->ContentSize().width);
  game.Do("drag 100 20 700 20");
  EXPECT_EQ(layer->Position().x, 0);
}

TEST_F(Campaign, AnAnswerWithoutABattleOnlyToasts) {
  const struct {
    int status;
    std::string_view json, toast;
  } cases[] = {{16, "", "体力不够"},
               {1, R"({"Monsters":"nil"})", "咱无怪物数据"},
               {0, R"({"Monsters":""})", "咱无怪物数据"},
               {1, "{}", "咱无怪物数据"},
               {1, "{broken", "咱无怪物数据"}};
  for (const auto& [status, json, toast] : cases) {
    // Removes the toast of the previous case, which could otherwise pass for this one's.
    SysClearScreen();
    UISysCopyStageShow(1);
    game.Do("tap UIStageItemClick 1");
    EXPECT_TRUE(Game::Shown("ccblogin/UILoading"));
    game.Answer("EnterCopyStageBattleCallBack", status, json);
    // The loading screen that the tap raised has to be gone again, whatever the answer was.
    EXPECT_THAT(Game::Screens(), ElementsAre(kStages, kToast)) << json;
    EXPECT_EQ(Game::Text("UIToastTTF"), toast);
  }
}

TEST_F(Campaign, OnlyALostBattleLaysTheGuideBeneathItself) {
  // The monsters come as JSON text inside the JSON answer, hence the escaped quotes.
  constexpr std::string_view kAnswer =
      R"({"Monsters":"[{\"ID\":\"1\",\"ItemType\":7011,\"Position\":1,\"Used\":\"1\"}]"})";
  game.StubText("CSysGetPlayerGuideID", "1");
  for (const int status : {1, 0}) {
    SysClearScreen();
    UISysCopyStageShow(1);
    game.Answer("EnterCopyStageBattleCallBack", status, kAnswer);
    const auto screens = Game::Screens();
    EXPECT_EQ(screens.front(), kStages);
    // Counted from the bottom: after a win the battle lies directly on the stages, after a loss
    // one screen lies between them. A list that is too short makes at() throw, which fails the
    // test.
    EXPECT_EQ(screens.at(status == 1 ? 1 : 2), "ccbbattle/UIBattle");
  }
}

TEST_F(Campaign, ASweepNeedsTheStaminaForTheCountAsItWasChosen) {
  SweepingShow(1, 2);
  // The stamina changes while the dialog is open, and the dialog has to pick the new value up by
  // itself.
  SetStamina(23);
  game.Do("wait 0.3\nexpect 23/\ntap UIMopupSurpulsClick\ntap UIMopupClick\ncall CopyStageSweepCallBack [1]");
  // 23 stamina pay for 4 runs at 5 each, with 3 left over.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(1,2,4)"));
  EXPECT_TRUE(Game::Node("UIMopupSelectedSprite4")->Visible());
  EXPECT_FALSE(Game::Node("UIMopupSelectedSprite1")->Visible());

  // The choice of 4 runs still stands and needs 20. With 19 the sweep is refused, not cut down to
  // the 3 runs that could be paid.
  SetStamina(19);
  game.Do("tap UIMopupClick\nexpect 您的体力不足");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

TEST_F(Campaign, TheSweepLogKeepsSixLinesAndEndsWithItsDialog) {
  const auto answer = [&] {
    game.Answer("CopyStageSweepCallBack", 1, R"({"Rewards":"{\"1\":10,\"2\":500,\"3\":4001,\"7\":1}"})");
  };
  SweepingShow(1, 2);
  // Seven lines are one more than the log holds: the first drops out, and the others keep their
  // numbers.
  for (int i = 0; i < 7; ++i) answer();
  // Neither an answer without rewards nor a failed one adds a line, so number 7 stays the last.
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  game.Answer("CopyStageSweepCallBack", 0, R"({"Rewards":"{}"})");
  EXPECT_EQ(Game::Text("UIToastTTF"), "失败");
  EXPECT_THAT(Game::Text("UISweepingContextTTF"), StartsWith("2."));
  EXPECT_THAT(Game::Text("UISweepingContextTTF"),
              EndsWith("\n7.恭喜您在扫荡过程中获得 平台币:10 游戏币:500 道具:翠玉英雄蛋\n"));

  SysClearScreen();
  // This answer finds no dialog and leaves nothing behind, so the next dialog numbers from 1
  // again.
  answer();
  SweepingShow(1, 2);
  // An item that the tables lack still takes a line, but nothing is named in it.
  game.Answer("CopyStageSweepCallBack", 1, R"({"Rewards":"{\"3\":999999}"})");
  EXPECT_EQ(Game::Text("UISweepingContextTTF"), "1.恭喜您在扫荡过程中获得\n");
}

using CampaignTasks = test::TaskFixture;

TEST_F(CampaignTasks, OnlyAWonBattleCountsItsEnemiesAsKills) {
  constexpr std::string_view kTwoBoars =
      R"({"Monsters":"[{\"ID\":\"1\",\"ItemType\":70,\"Position\":1,\"Used\":\"1\"},)"
      R"({\"ID\":\"2\",\"ItemType\":70,\"Position\":1,\"Used\":\"3\"}]"})";
  Deliver({{kHunt}});
  // Status 0 is a lost battle, which reports no kills even though the same two boars were in it.
  game.Answer("EnterCopyStageBattleCallBack", 0, kTwoBoars);
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Do("tap UIBattleSkipClick\ntap UIBattleLoseFinishClick");
  game.Answer("EnterCopyStageBattleCallBack", 1, kTwoBoars);
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(101,2)"));
}

// Once the spinner has given up, the dialog takes taps while the sweep is out.
TEST_F(CampaignTasks, ASweepCountsTheKillsOfTheRunsItAskedFor) {
  Deliver({{kCull}});
  game.Do("stub CSysGetMySelfPhysical 15");
  SweepingShow(1, 1);
  // The count is changed to ten after three runs were sent. The answer must go by the three.
  game.Do("tap UIMopupClick\nwait 31\ntap UIMopupTenClick");
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  // Stage 1 has two boars per run, so three runs make 6.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(1,1,3)", "CSysNetSynchronizeTask(109,6)"));

  game.Do("stub CSysGetMySelfPhysical 50\ntap UIMopupClick");
  // The dialog has moved to stage 2 by the time the answer comes, but the ten runs were for stage
  // 1.
  SweepingShow(1, 2);
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  // The task sends its running total: the 6 from before and 20 for these ten runs.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(1,1,10)", "CSysNetSynchronizeTask(109,26)"));
}

// Each answer counts the sweep that it answers, though a later one went out before it came.
TEST_F(CampaignTasks, SweepsInFlightAreAnsweredInTheirOrder) {
  Deliver({{kCull}});
  game.Do("stub CSysGetMySelfPhysical 100");
  SweepingShow(1, 1);
  game.Do("tap UIMopupClick\nwait 31");
  SweepingShow(1, 2);
  game.Do("tap UIMopupTenClick\ntap UIMopupClick");
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  // The first answer belongs to the three runs of stage 1, though the ten runs of stage 2 were
  // sent last.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(1,1,3)", "CSysNetSweepBarrier(1,2,10)",
                                       "CSysNetSynchronizeTask(109,6)"));
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  EXPECT_THAT(game.Sent(), IsEmpty()) << "stage 2 has no boars";

  // A refused sweep takes its own place in the order too; an answer to nothing counts nothing.
  SweepingShow(1, 1);
  game.Do("tap UIMopupClick\nwait 31\ntap UIMopupFiveClick\ntap UIMopupClick");
  // The refusal uses up the three runs. The next answer therefore counts the five, which bring 10
  // kills on top of the 6, and the third answer has no sweep left to count.
  game.Answer("CopyStageSweepCallBack", 16, "{}");
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(1,1,3)", "CSysNetSweepBarrier(1,1,5)",
                                       "CSysNetSynchronizeTask(109,16)"));

  // What the last role sent is not answered to the next.
  game.Do("tap UIMopupClick");
  // Empties the list of sweeps that await an answer, so the answer below reports nothing.
  ForgetSweeps();
  game.Answer("CopyStageSweepCallBack", 1, "{}");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSweepBarrier(1,1,5)"));
}

TEST(CampaignTables, RowsOutsideTheLayoutsAreSkipped) {
  // Place 7 is past the six copies and place 11 past the ten stages of a copy. Copy 2 has a valid
  // place but a scene that does not exist, so it shows no picture.
  const test::Tables tables{
      {"CopyScene", R"([{"ID":1,"Type":1,"Place":7},{"ID":2,"Type":1,"Place":2,"SceneID":99}])"},
      {"BattleScene", R"([{"ID":1,"Copy":1,"Place":11},{"ID":2,"Copy":1,"Place":3,"Icon":"stage_yezhu"}])"}};
  Game game(tables.Options());
  game.OpenHeldMainPage();
  SysCopyShow();
  EXPECT_THAT(Game::Images("UICopy2Node"), IsEmpty());
  UISysCopyStageShow(1);
  EXPECT_THAT(Game::Images("UIstage3Node"), Contains("stage_yezhu.png"));
  UISysCopyStageShow(2);
  // The same place in another copy must not borrow the icon of copy 1's stage.
  EXPECT_THAT(Game::Images("UIstage3Node"), Not(Contains("stage_yezhu.png")));
}

}  // namespace
}  // namespace game
