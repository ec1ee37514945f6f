/*
 * Plays tasks, sign-in rewards and timed harvests by sending a client's messages, then checks the
 * status codes, the callbacks and the client's `state`. The three fixtures add helpers that wrap a
 * message and pick one value out of its answer, so the tests can compare plain numbers and ids.
 * Time is the shared `now`, which the tests move forwards and back by hand. A later step therefore
 * depends on the moves before it, and several steps turn the clock back to see that nothing can be
 * claimed again.
 */
#include "realm/fixture.h"

namespace realm {
namespace {

class Tasks : public GameTest {
 protected:
  // The task list is JSON text stored as a string inside the state, so it is parsed a second time
  // here. A task that is not listed gives null.
  json Entry(int task) {
    for (const json& entry : json::parse(me.state["CSysGetTaskInfo"].get<std::string>())) {
      if (entry["TaskID"] == task) return entry;
    }
    return {};
  }
  // Gives the entity id that the later messages need instead of the task number, or null when the
  // task is refused.
  json Accept(int task) {
    return me.Send("CSysNetAcceptTask", {task}) == kOk ? Entry(task)["EntityID"] : json();
  }
  // Returns the code of the commit alone; the results of accepting and of reporting progress are
  // dropped.
  int Finish(int task) {
    const json entity = Accept(task);
    const int goal = ShippedTables()[tables::Name::Event].Find(task)->Int("Num");
    me.Send("CSysNetSynchronizeTask", {entity, goal});
    return me.Send("CSysNetCommitTask", {entity, goal});
  }
  // Writes finished tasks straight into the role, without playing them: with 3, tasks 1, 2 and 3
  // are marked done.
  void FinishStoryUpTo(int last) {
    Edit([&](Role& role) {
      for (int task = 1; task <= last; ++task) role.tasks.push_back({.task = task, .done = true});
    });
  }
};

TEST_F(Tasks, AStoryTaskIsRewardedOnceAndOpensTheNext) {
  // Task 2 stays closed until task 1 is rewarded; further down the same request succeeds.
  ExpectRefused({{"CSysNetAcceptTask", {2}, Status::Failed}, {"CSysNetAcceptTask", {999}, Status::Failed}});
  const json entity = Accept(1);
  EXPECT_THAT(me.Names(),
              ElementsAre("State", "TaskDataCallBack", "RefreshBagJsonCallBack", "UIAcceptTaskCallBack"));
  // Progress is still 0 here, so a commit is refused even though it names 1. Reported progress
  // must lie within the goal, so 2 and -1 are refused and 1 is taken.
  ExpectRefused({{"CSysNetAcceptTask", {1}, Status::Failed},
                 {"CSysNetCommitTask", {entity, 1}, Status::Failed},
                 {"CSysNetSynchronizeTask", {entity, 2}, Status::Failed},
                 {"CSysNetSynchronizeTask", {entity, -1}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetSynchronizeTask", {entity, 1}), kOk);
  // The stored progress decides, not the number sent: 20 passes after a progress of 1.
  ASSERT_EQ(me.Send("CSysNetCommitTask", {entity, 20}), kOk);
  EXPECT_EQ(me.Arguments("LogicGlobReward")[1], 3);
  EXPECT_EQ(me.Count(kWoodcutter), 1);
  EXPECT_EQ(Entry(1)["State"], 3);
  ExpectRefused({{"CSysNetCommitTask", {entity, 1}, Status::Failed},
                 {"CSysNetCommitTask", {0, 1}, Status::Failed},
                 {"CSysNetAbandonTask", {0}, Status::Failed},
                 {"CSysNetAcceptTask", {1}, Status::Failed}});

  const json abandoned = Accept(2);
  ASSERT_EQ(me.Send("CSysNetSynchronizeTask", {abandoned, 2}), kOk);
  ASSERT_EQ(me.Send("CSysNetAbandonTask", {abandoned}), kOk);
  EXPECT_TRUE(Entry(2).is_null());
  // Taking an abandoned task again makes a new entity whose count starts at 0; the progress of 2
  // is not carried over.
  EXPECT_NE(Accept(2), abandoned);
  EXPECT_EQ(Entry(2)["Num"], 0);
}

TEST_F(Tasks, HandingInTakesWhatWasCollected) {
  constexpr int kBlossom = 6101;
  FinishStoryUpTo(3);
  Give(kBlossom, 2);
  // Two blossoms are too few, so the commit fails, but the task stays accepted and can be handed
  // in later.
  EXPECT_EQ(Finish(4), Code(Status::NoSuchItem));
  me.Send("CSysNetInitTaskInfo");
  EXPECT_THAT(me.Names(), ElementsAre("TaskDataCallBack", "RefreshBagJsonCallBack"));
  Give(kBlossom, 2);
  ASSERT_EQ(me.Send("CSysNetCommitTask", {Entry(4)["EntityID"], 3}), kOk);
  // 2 + 2 - 3 = 1: the successful commit takes three, and the refused one before it took none.
  EXPECT_EQ(me.Count(kBlossom), 1);
}

TEST_F(Tasks, DailyAndWeeklyOnesComeOncePerPeriod) {
  constexpr int kDaily = 101;
  constexpr int kWeekly = 104;
  FinishStoryUpTo(19);
  ASSERT_EQ(Finish(kDaily), kOk);
  ASSERT_EQ(Finish(kWeekly), kOk);
  const Time noon = now;
  // The last moment before midnight is still the same day, and a clock set back by 30 days opens
  // no new period.
  for (const Time moment : {noon, noon + 12 * kHour - 1, noon - 30 * kDay}) {
    now = moment;
    ExpectRefused(
        {{"CSysNetAcceptTask", {kDaily}, Status::Failed}, {"CSysNetAcceptTask", {kWeekly}, Status::Failed}});
  }
  // Exactly midnight, where the daily task opens again.
  now = noon + 12 * kHour;
  EXPECT_EQ(Finish(kDaily), kOk);
  now = noon + 4 * kDay;  // Sunday
  EXPECT_TRUE(Accept(kWeekly).is_null());
  // Monday: the week turns between Sunday noon and this moment, so the weekly task can be taken
  // again.
  now += kDay;
  EXPECT_EQ(Finish(kWeekly), kOk);
}

class SignIn : public GameTest {
 protected:
  json Days() {
    me.Send("CSysNetDailyLoginInfo");
    return me.Arguments("UINetSignInCallBack")[1];
  }
};

TEST_F(SignIn, EachDayIsClaimedOnceOrMissed) {
  // One number for each of seven days: 0 missed, 1 claimed, 2 open today, 3 still to come.
  EXPECT_EQ(Days(), "2:3:3:3:3:3:3");
  // Reward 102 belongs to the second day, which has not come yet.
  ExpectRefused({{"CSysNetGetReward", {102, 1}, Status::Failed},
                 {"CSysNetGetReward", {101, 4}, Status::Failed},
                 {"CSysNetGetReward", {100006, 1}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetGetReward", {101, 1}), kOk);
  EXPECT_EQ(me.Document("LogicGlobReward", 2),
            R"([{"Type":1,"Values":[50]},{"Type":3,"Values":[4001]}])"_json);
  ExpectRefused({{"CSysNetGetReward", {101, 1}, Status::Failed}});

  now += 2 * kDay;
  // Day one was claimed, day two passed unclaimed and day three is open.
  EXPECT_EQ(Days(), "1:0:2:3:3:3:3");
  ASSERT_EQ(me.Send("CSysNetGetReward", {103, 1}), kOk);
  // The clock now stands on the missed second day, which stays lost.
  now -= kDay;
  ExpectRefused({{"CSysNetGetReward", {102, 1}, Status::Failed}});

  // 2 - 1 + 7 puts the clock eight days after the start. A new round of seven began the day
  // before, so its first day is missed and its second is open.
  now += 7 * kDay;
  EXPECT_EQ(Days(), "0:2:3:3:3:3:3");
  now -= 8 * kDay;
  ExpectRefused({{"CSysNetGetReward", {101, 1}, Status::Failed}});
}

class Idling : public GameTest {
 protected:
  static constexpr int kStamina = 1;
  static constexpr int kGoldHour = 23;

  json TimerOf(int kind) {
    me.Send("CSysNetTimerInfo");
    for (const json& timer : me.Document("GameTimerCallBack")) {
      if (timer["TimerID"] == kind) return timer;
    }
    return {};
  }
  // The experience that a harvest brings, at a level that it does not leave.
  int Harvest(Time after, int offer) {
    // Starting from no experience makes the total read at the end equal to the gain of this
    // harvest.
    Edit([](Role& role) { role.level = 49, role.exp = 0; });
    EXPECT_EQ(me.Send("CSysNetOffLineHandOn", {kGoldHour}), kOk);
    now += after;
    EXPECT_EQ(me.Send("CSysNetHandOnReward", {TimerOf(kGoldHour)["ID"], offer}), kOk);
    return me.Number("CSysGetMySelfExp");
  }
};

TEST_F(Idling, StaminaComesBackForTheTimeItWasMissing) {
  const json id = TimerOf(kStamina)["ID"];
  now += kDay;  // at the maximum all the while, which saves nothing up
  ExpectRefused({{"CSysNetRecover", {id}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  // The battle spends stamina, which starts the timer, so the time left right after it is one
  // whole period.
  const Time period = TimerOf(kStamina)["RemainingTime"];
  Edit([](Role& role) { role.stamina = 0; });
  now += period - 1;
  ExpectRefused({{"CSysNetRecover", {id}, Status::Failed}});

  // Since the battle, period - 1 + 2 * period + 11 = 3 * period + 10 has passed. Three whole
  // periods bring 5 stamina each, and the 10 left over already count towards the next.
  now += 2 * period + 11;
  ASSERT_EQ(me.Send("CSysNetRecover", {id}), kOk);
  EXPECT_EQ(me.Stamina(), 15);
  EXPECT_EQ(me.Document("GameTimerCallBack")[0]["RemainingTime"], period - 10);
  now -= kDay;
  ExpectRefused({{"CSysNetRecover", {id}, Status::Failed}});
  // Eight days after the last recovery, far more periods have passed than are needed, and stamina
  // stops at the maximum.
  now += 9 * kDay;
  ASSERT_EQ(me.Send("CSysNetRecover", {id}), kOk);
  EXPECT_EQ(me.Stamina(), me.Number("CSysGetMySelfMaxPhysical"));
}

TEST_F(Idling, AHangUpEndsWhileThePlayerIsAway) {
  me.Send("CSysNetOffLineHandOn", {kGoldHour});
  EXPECT_THAT(me.Names(),
              ElementsAre("State", "GameTimerCallBack", "UIOfflineCallBack", "RefreshHeroInfoCallBack"));
  const json id = TimerOf(kGoldHour)["ID"];
  // Neither the free harvest, 0, nor offer 29 can be collected before the end. The stamina timer's
  // id is no hang-up to harvest.
  ExpectRefused({{"CSysNetOffLineHandOn", {20}, Status::HangUpRunning},
                 {"CSysNetOffLineHandOn", {29}, Status::Failed},
                 {"CSysNetHandOnReward", {id, 0}, Status::HangUpRunning},
                 {"CSysNetHandOnReward", {id, 29}, Status::HangUpRunning},
                 {"CSysNetHandOnReward", {id, 37}, Status::Failed},
                 {"CSysNetHandOnReward", {TimerOf(kStamina)["ID"], 13}, Status::Failed}});
  // Takes whatever is still waiting, so that the next poll shows that a timer which merely runs on
  // sends nothing.
  me.Poll();
  now += 1;
  me.Poll();
  EXPECT_THAT(me.Names(), IsEmpty());
  now += kDay;
  me.Poll();
  // The ended hang-up stays listed with no time left until it is harvested, which works once.
  EXPECT_EQ(me.Document("GameTimerCallBack")[1]["RemainingTime"], 0);
  ASSERT_EQ(me.Send("CSysNetHandOnReward", {id, 0}), kOk);
  ExpectRefused({{"CSysNetHandOnReward", {id, 0}, Status::Failed}});
}

TEST_F(Idling, PaidHarvestsComeOnTopOfTheYield) {
  const int diamonds = me.Diamonds();
  const int plain = Harvest(kHour, 0);
  EXPECT_GT(plain, 0);
  EXPECT_EQ(Harvest(kHour, 29), 2 * plain);
  // Offer 35 ends the hang-up early: after a single tick it brings more than a plain harvest of an
  // hour.
  EXPECT_GT(Harvest(1, 35), plain);
  EXPECT_EQ(me.Diamonds(), diamonds - 10 - 25);
  EXPECT_EQ(Harvest(kHour, 35), plain) << "an early harvest asked for after the end is the free one";
  EXPECT_EQ(me.Diamonds(), diamonds - 10 - 25);
}

}  // namespace
}  // namespace realm
