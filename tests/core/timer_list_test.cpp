#include "core/timer_list.h"

#include "support/game.h"

namespace game {
namespace {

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

}  // namespace
}  // namespace game
