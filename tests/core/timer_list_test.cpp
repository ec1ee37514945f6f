/*
 * Checks the countdown of the server's timer list and the stamina requests it sends when a timer
 * runs out. Answers are fed in through GameTimerCallBack with a status and a JSON list, time is
 * moved on by scripted waits, and the results are read from SysGetTimer or from the calls sent.
 */
#include "core/timer_list.h"

#include "support/game.h"

namespace game {
namespace {

// A list loses one second on arrival, so 2 reads 1 at once. A failed answer leaves both list and
// pace alone: three more ticks in 3.2 seconds lead to -2, as the count does not stop at zero. A
// successful status with unreadable JSON empties the list.
TEST(TimerList, ANewListRestartsTheCountAndAFailureDoesNot) {
  test::Game game;
  game.Do("hold on");
  game.Answer("GameTimerCallBack", 1, R"([{"ID":4,"TimerID":7,"RemainingTime":99}])");
  game.Do("wait 0.5");
  game.Answer("GameTimerCallBack", 1, R"([{"ID":5,"TimerID":7,"RemainingTime":2}])");
  EXPECT_EQ(SysGetTimer().at(0).RemainingTime, 1);
  game.Answer("GameTimerCallBack", 0, "[]");
  game.Do("wait 3.2");
  EXPECT_EQ(SysGetTimer().at(0).RemainingTime, -2);
  game.Answer("GameTimerCallBack", 1, "{broken");
  EXPECT_TRUE(SysGetTimer().empty());
  game.Answer("GameTimerCallBack", 1, R"([{"ID":6,"TimerID":1}])");
  EXPECT_TRUE(SysGetTimer().empty()) << "a timer without its time has not run out";
}

// The ID must keep its JSON type, with quotes for a string and none for a number. 12345678901 does
// not fit in 32 bits, so a narrower integer on the way would spoil it.
TEST(TimerList, ARecordsIdGoesBackAsItCame) {
  test::Game game;
  game.Do("hold on\nstub CSysGetMySelfMaxPhysical 60");
  game.Sent();
  game.Answer("GameTimerCallBack", 1, R"([{"ID":"t7","TimerID":1,"RemainingTime":0},
                                          {"ID":12345678901,"TimerID":1,"RemainingTime":0}])");
  EXPECT_THAT(game.Sent(), testing::ElementsAre(R"(CSysNetRecover("t7"))", "CSysNetRecover(12345678901)"));
}

// Out of the game, by a kick or at the login menu, the last role's stamina is no longer asked for.
TEST(TimerList, LeavingTheGameEndsTheAskingForStamina) {
  // Each way out gets a fresh Game, since the first would leave the second nothing to stop. The
  // request seen before leaving shows that the timer really was running.
  for (const std::string_view leave : {"call QuitGameCallback", "call ConnectEnterGameCallback [0]"}) {
    SCOPED_TRACE(leave);
    test::Game game;
    game.Do("hold on\nstub CSysGetMySelfPhysical 10\nstub CSysGetMySelfMaxPhysical 60");
    game.Sent();
    game.Answer("GameTimerCallBack", 1, R"([{"ID":3,"TimerID":1,"RemainingTime":1}])");
    game.Do("wait 1.5");
    EXPECT_THAT(game.Sent(), testing::ElementsAre("CSysNetRecover(3)"));
    game.Do(leave);
    game.Do("wait 3");
    EXPECT_THAT(game.Sent(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace game
