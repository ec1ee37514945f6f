/*
 * Checks the task lists, the prompt rows on the main page and the task screen against what the
 * server delivers, what the player does and what is sent back. A test usually delivers records,
 * causes kills, bag changes or taps, and then compares the lists and the calls. Since reading the
 * sent calls also empties them, the order of those checks matters. Server answers are made by
 * calling the callbacks by hand, which lets a test delay, refuse or lose one.
 */
#include "battle/sweep_dialog.h"
#include "hub/task_fixture.h"
#include "hub/task_lists.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Tasks = test::TaskFixture;

constexpr std::string_view kScreen = "ccbtask/UITask";

bool Enabled(std::string_view button) { return Game::Node(button).As<engine::Button>()->Enabled(); }

TEST_F(Tasks, AcceptableOnesFollowFromWhatIsDone) {
  // Neither the task without an Event row nor the unknown id 404 gets into the unfinished list.
  Deliver({{kHunt}, {kNoGoal}, {404}});
  EXPECT_THAT(GetNotFinishTaskList(), ElementsAre(Key(kHunt)));
  // The sequel is missing because its Front, task 1, is not done yet. The no-giver and cull tasks
  // have no Receive row and so are never on offer.
  EXPECT_THAT(GetEnableTaskList(), ElementsAre(Key(kGather), Key(kVisit), Key(kDaily), Key(kLongTalk)));

  // With the hunt done the sequel opens. The daily, of Type 3, is on offer again although done,
  // while the visit and the long talk, of Type 1, are not.
  Deliver({{kHunt, kDone}, {kDaily, kDone}, {kVisit, kDone}, {kLongTalk, kDone}});
  EXPECT_THAT(Rows(),
              ElementsAre("gather(可接)收集blossom", "daily(可接)击杀boar", "sequel(可接)和hermit对话"));

  // An answer of 0 leaves the known state alone. Had the empty list been taken over, the hunt
  // would be on offer again and the sequel would be gone.
  game.StubText("CSysGetTaskInfo", "[]");
  game.Do("call TaskDataCallBack [0]");
  EXPECT_THAT(GetEnableTaskList(), ElementsAre(Key(kGather), Key(kDaily), Key(kSequel)));
}

TEST_F(Tasks, KillsCountUpToTheGoalAndAFinishedTaskOutlivesNewData) {
  Deliver({{kHunt, kUnderWay, 2}, {kGather}, {kDaily}});
  // Enemy 71 is nobody's goal, yet the hunt's standing count of 2 is sent again. The daily stands
  // at 0 and sends nothing.
  WinAgainst({71});
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(101,2)"));
  // Two boars take the hunt from 2 to 4, held at its goal of 3, and the daily from 0 to 2. One win
  // counts for both tasks.
  WinAgainst({kBoar, kBoar});
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(101,3)", "CSysNetSynchronizeTask(104,2)"));
  EXPECT_EQ(GetFinishNotCommitTaskList().at(kHunt).Num, 3);

  // The new data still calls the hunt under way with 3 of 3, but it must stay finished. Its row
  // comes after the unfinished ones.
  Deliver({{kHunt, kUnderWay, 3}, {kGather}, {kDaily, kUnderWay, 2}});
  EXPECT_THAT(Rows(), ElementsAre("gather(0/3)收集blossom", "daily(2/3)击杀boar", "hunt(完成)击杀boar"));
}

TEST_F(Tasks, ASweepReportsTheGoalButHandsInItsWholeCount) {
  Deliver({{kHunt}});
  // Stage 404 has no BattleScene row, so its ten sweeps count nothing. Stage 1 has two boars, so
  // ten sweeps make 20: the progress report stops at the goal of 3, while the hand-in carries all
  // 20.
  LogicTaskMonsterKill(404, 10);
  LogicTaskMonsterKill(1, 10);
  game.Do("tap UITaskPromptClick 1\ntap UITaskAwardClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(101,3)", "CSysNetCommitTask(101,20)"));
  EXPECT_FALSE(Game::Shown(kScreen));
}

TEST_F(Tasks, ASweepCountsEvenIfItsDialogHasClosed) {
  Deliver({{kHunt}});
  SweepingShow(1, 1);
  // Each wait of 31 outlasts the spinner, so the button can be tapped again with no answer
  // received.
  game.Do("stub CSysGetMySelfPhysical 15\ntap UIMopupClick\nwait 31\ntap UIMopupClick\nwait 31");
  game.Sent();
  // The answer 16 counts nothing. The later 1 still counts with the dialog gone, and as a single
  // sweep brings only two boars, the reported 3 takes more than one sweep's kills.
  game.Do("tap UIMopupCloseClick\ncall CopyStageSweepCallBack [16]");
  EXPECT_THAT(game.Sent(), testing::IsEmpty());
  game.Do("call CopyStageSweepCallBack [1]");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(101,3)"));
}

TEST_F(Tasks, CollectingCountsWhatTheBagHoldsAndNeverFalls) {
  // Passes a bag with two stacks of blossom and a stack of boar between them, so the count has to
  // be the sum of both blossom stacks and nothing else.
  const auto hold = [](int first, int second) {
    LogicTaskItemGet({{.ItemType = kBlossom, .Amount = first},
                      {.ItemType = kBoar, .Amount = 9},
                      {.ItemType = kBlossom, .Amount = second}});
  };
  Deliver({{kGather}});
  // The bag holds 2, 2 and then 1 blossom: the first is sent, the second changes nothing, and the
  // third is lower and ignored, so the count stays 2. Later 11 is held at the goal of 3, and 13
  // sends nothing more.
  hold(1, 1);
  hold(1, 1);
  hold(1, 0);
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(102,2)"));
  EXPECT_EQ(GetNotFinishTaskList().at(kGather).Num, 2);
  hold(10, 1);
  hold(12, 1);
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(102,3)"));
  EXPECT_THAT(Rows(), ElementsAre("gather(完成)收集blossom"));
}

TEST_F(Tasks, ACollectionCompletedInAnEarlierRunCanBeHandedIn) {
  // The count is already full on arrival, so the bag's 3 brings no change to send, but the task
  // must still move to the finished list.
  Deliver({{kGather, kUnderWay, 3}});
  LogicTaskItemGet({{.ItemType = kBlossom, .Amount = 3}});
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_THAT(GetFinishNotCommitTaskList(), ElementsAre(Key(kGather)));
}

TEST_F(Tasks, AnAnswerActsOnTheTaskOfItsRequest) {
  Deliver({{kHunt}, {kDaily}});
  WinAgainst({kBoar, kBoar, kBoar});
  game.Sent();
  // A refused request leaves both finished tasks in place.
  game.Do("tap UITaskPromptClick 1\ntap UITaskDorpClick\ncall UICancleTaskCallBack [0]\nexpect 失败");
  EXPECT_THAT(GetFinishNotCommitTaskList(), ElementsAre(Key(kHunt), Key(kDaily)));

  // The second row is abandoned; the spinner times out and the first is selected before the answer comes.
  game.Do("touch 180 245\ntap UITaskDorpClick\nwait 31\ntouch 180 325\ncall UICancleTaskCallBack [1]");
  // One call for the refused request on the hunt and one for the daily. The late answer removes
  // the daily, although the hunt is the selected row by then.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetAbandonTask(101)", "CSysNetAbandonTask(104)"));
  EXPECT_EQ(Game::Text("UITaskListLayer"), "hunt(完成)");

  // No hand-in was asked for, so this answer has no task to act on and the hunt stays.
  game.Do("call UICommitTaskCallBack [1]");
  EXPECT_THAT(GetFinishNotCommitTaskList(), ElementsAre(Key(kHunt)));
}

TEST_F(Tasks, AHandInLostWithTheConnectionDoesNotTakeTheNextAnswer) {
  Deliver({{kHunt}, {kDaily}});
  WinAgainst({kBoar, kBoar, kBoar});
  // The hunt's hand-in never gets its answer, because entering the game anew drops the pending
  // request. The one answer that follows belongs to the daily, so the hunt is what remains.
  game.Do("tap UITaskPromptClick 1\ntap UITaskAwardClick\ncall ConnectEnterGameCallback [1]\nwait 1");
  game.Do("tap UITaskPromptClick 1\ntouch 180 245\ntap UITaskAwardClick\ncall UICommitTaskCallBack [1]");
  EXPECT_THAT(GetFinishNotCommitTaskList(), ElementsAre(Key(kHunt)));
}

TEST_F(Tasks, TheScreenShowsTheSelectedTaskAndActsOnIt) {
  Deliver({});
  game.Do("tap UIItemMenuFunctionTaskClick\nwait 0.3");
  // With nothing accepted, the screen opens on the first acceptable task, the hunt.
  EXPECT_EQ(Game::Text("UITaskDescribeTTF"), "Go.\n任务目标:击杀boar");
  // The row for item 404 and the row of Type 5 add no text. The blossom shows as its name, with
  // its own picture and a frame for its Quality of 3.
  EXPECT_EQ(Game::Text("UITaskRewardLayer"), "金币+500blossom钻石+20经验+7");
  EXPECT_THAT(Game::Images("UITaskRewardLayer"), testing::IsSupersetOf({"level3.png", "taohua.png"}));

  // Scrolls the list to its end and selects the long talk, whose row has no Description, so the
  // text starts with the bare line break.
  game.Do("drag 180 80 180 340\nwait 2\ntouch 180 90");
  EXPECT_EQ(Game::Text("UITaskDescribeTTF"), "\n任务目标:和smith对话");
  game.Do("drag 180 340 180 80\nwait 2");
  // The selected row is scrolled out of sight, so no highlight is drawn, but the accept button
  // still acts on task 6.
  EXPECT_THAT(Game::Images("UITaskListLayer"), testing::Not(testing::Contains("row_selected.png")));
  game.Do("tap UITaskTakeinTaskClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetAcceptTask(6)"));
  EXPECT_FALSE(Game::Shown(kScreen));
}

TEST_F(Tasks, EmptyTabsSendNothing) {
  Deliver({});
  game.Do("tap UIItemMenuFunctionTaskClick\ntap UITaskOwnClick\ntap UITaskDorpClick");
  // No task is selected on an empty tab, so the buttons that would act on one are disabled or
  // cannot be tapped.
  EXPECT_FALSE(Enabled("UITaskAwardBtn") || Enabled("UITaskAutoWayBtn"));
  game.Do("tap UITaskCanClick\ntap UITaskExerciseClick");
  for (const char* pane : {"UITaskListLayer", "UITaskDescribeTTF", "UITaskRewardLayer"}) {
    EXPECT_EQ(Game::Text(pane), "") << pane;
  }
  EXPECT_FALSE(game.Try("tap UITaskTakeinTaskClick") || game.Try("tap UITaskDorpClick"));
  EXPECT_THAT(game.Sent(), IsEmpty());
}

TEST_F(Tasks, OnlyKillAndTalkTasksLeadThePlayer) {
  Deliver({{kHunt}, {kGather}, {kSequel}});
  // The argument is the task's id, not its row: 2 is the gathering task, which has nowhere to
  // lead.
  EXPECT_FALSE(game.Try("tap UITaskPromptClick 2"));
  game.Do("tap UIItemMenuFunctionTaskClick\nwait 0.3\ntouch 180 245");
  EXPECT_FALSE(Enabled("UITaskAutoWayBtn"));
  game.Do("touch 180 325\ntap UITaskAutoWayClick");
  EXPECT_THAT(game.Sent("CSysMove"), ElementsAre("CSysMoveMyselfToMap(0)"));

  // The hermit lives on another map.
  game.Do("tap UITaskPromptClick 5");
  // The sequel's event names NPC 3, who is on scene 2, so the player first changes from map 1 to
  // 2.
  EXPECT_THAT(game.Sent("CSysDo"), ElementsAre("CSysDoChangeScene(1,2)"));
  // The arrival is announced twice, but the walk to the hermit may start only once.
  game.Do("call EnterSceneCallBack [2]\ncall EnterSceneCallBack [2]");
  EXPECT_THAT(game.Sent("CSysMove"), ElementsAre("CSysMoveMyselfToNPC(3)"));
}

}  // namespace
}  // namespace game
