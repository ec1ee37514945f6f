/*
 * Checks how one call of Stage::Update shares its time among timers, actions and per-node updates,
 * and what IdleSeconds then allows the main loop to sleep. Most tests note callbacks by name and
 * compare the list, so they pin down the order of calls as well as their number. Step sizes are
 * chosen so that the expected values can be worked out by hand.
 */
#include "engine/action.h"
#include "engine/timing.h"
#include "stage_test.h"

namespace engine {
namespace {

using TimeTest = StageTest;

TEST_F(TimeTest, ASequenceCarriesLeftOverTimeIntoItsNextStep) {
  const auto node = scene->Add<Node>();
  node->RunAction(Sequence({MoveTo(1, {100, 0}), Call(Note("there")), MoveBy(1, {0, 100}),
                            Call([node] { node->RemoveFromParent(); })}));
  // The first move uses one second and the call none, so half a second is left for the second
  // move: half of 100 up.
  stage.Update(1.5F);
  EXPECT_THAT(node->Position(), IsAt(100, 50));
  EXPECT_THAT(events, ElementsAre("there"));
  Wait(0.5F);
  EXPECT_FALSE(node);
}

TEST_F(TimeTest, RelativeMovesAddUp) {
  const auto node = scene->Add<Node>();
  node->RunAction(MoveBy(1, {100, 0}));
  node->RunAction(JumpBy(1, {0, 0}, 40, 2));
  // A quarter second is a quarter of the move, 25, and the top of the first of two jumps, 40. Were
  // either action to set the position outright, the other's share would be lost.
  Wait(0.25F);
  EXPECT_THAT(node->Position(), IsAt(25, 40));
  Wait(1);
  EXPECT_THAT(node->Position(), IsAt(100, 0));
}

TEST_F(TimeTest, LoopsKeepTimeAndAnInstantOneDoesNotHang) {
  int beats = 0;
  scene->RunAction(RepeatForever(Sequence({Delay(0.25F), Call([&] { ++beats; })})));
  // Neither this loop nor the empty sequence below uses up time, so a loop that repeats until its
  // time is spent would never return from Update.
  scene->RunAction(RepeatForever(Call([] {})));
  scene->RunAction(RepeatForever(Sequence({})));
  Wait(2);
  EXPECT_EQ(beats, 8);
}

TEST_F(TimeTest, ARemovedNodeGetsNothingMoreInThatFrame) {
  const auto first = scene->Add<Node>();
  const auto second = scene->Add<Node>();
  // Removes both nodes while the first one's actions are being run. Whatever was still to come in
  // that frame must be dropped, on either node.
  first->RunAction(Sequence({Call([&] { scene->RemoveAllChildren(); }), Call(Note("next step"))}));
  first->RunAction(Call(Note("other action")));
  first->SetUpdate(Note("update"));
  second->RunAction(Call(Note("other node")));
  Wait(0.1F);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TimeTest, AThrowingCallbackDoesNotStopTheOthers) {
  const auto fail = [](auto...) { throw Error("bug"); };
  stage.GetScheduler().After(0, fail);
  stage.GetScheduler().After(0, Note("timer"));
  scene->RunAction(Sequence({Call(fail), Call(Note("action"))}));
  scene->SetUpdate(fail);
  scene->Add<Node>()->SetUpdate(Note("update"));
  stage.Update(0.01F);
  EXPECT_THAT(events, ElementsAre("timer", "action", "update"));
  // Takes the three errors, from the timer, the action and the update, out of the list; left
  // there, they would fail TearDown.
  EXPECT_EQ(std::exchange(errors, {}).size(), 3U);
}

TEST_F(TimeTest, TimersMayScheduleAndCancelFromTheirCallbacks) {
  Scheduler& scheduler = stage.GetScheduler();
  TimerId self{};
  TimerId victim{};
  self = scheduler.Every(0, [&](float) {
    scheduler.Cancel(self);
    scheduler.Cancel(victim);
    scheduler.After(0, Note("later"));
  });
  // Due in the same update as the repeating timer but added after it, so it is cancelled just
  // before its turn. The timer added from within the callback has to wait for the next update.
  victim = scheduler.After(0, Note("victim"));
  stage.Update(0.01F);
  EXPECT_THAT(events, IsEmpty());
  stage.Update(0.01F);
  EXPECT_THAT(events, ElementsAre("later"));
  EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(TimeTest, ALateFrameGivesOneCallAndIsNotChargedToWhatThatStarts) {
  std::vector<float> calls;
  scene->SetUpdate([](float) {});
  stage.GetScheduler().Every(1, [&](float seconds) {
    calls.push_back(seconds);
    scene->RunAction(MoveTo(1, {100, 0}));
  });
  // Five periods pass at once and give one call, which is told all five seconds. The move it
  // starts gets none of them and is still at its origin.
  stage.Update(5);
  EXPECT_THAT(scene->Position(), IsAt(0, 0));
  Wait(1);
  EXPECT_THAT(calls, ElementsAre(5, testing::FloatNear(1, 1e-3F)));
}

TEST_F(TimeTest, AnActionThatRepeatsForeverTakesFewerFrames) {
  const auto mover = scene->Add<Node>();
  mover->RunAction(RepeatForever(MoveBy(1, {10, 0})));
  stage.Update(0.1F);
  EXPECT_FLOAT_EQ(stage.IdleSeconds(), kAmbientFrameSeconds);
  scene->RunAction(MoveBy(1, {10, 0}));
  stage.Update(0.1F);
  EXPECT_EQ(stage.IdleSeconds(), 0);
}

TEST_F(TimeTest, TheLoopMaySleepUntilSomethingIsDue) {
  stage.GetScheduler().After(0.8F, [] {});
  EXPECT_FLOAT_EQ(stage.IdleSeconds(), 0.8F);
  scene->RunAction(Sequence({Delay(0.5F), MoveBy(0.2F, {10, 0})}));
  stage.Update(0.1F);
  // The delay has 0.4 seconds left and the timer 0.7; the sooner one counts. Once the move itself
  // runs, there is no sleeping.
  EXPECT_FLOAT_EQ(stage.IdleSeconds(), 0.4F);
  stage.Update(0.4F);
  EXPECT_EQ(stage.IdleSeconds(), 0);
}

}  // namespace

}  // namespace engine
