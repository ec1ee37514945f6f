#include "hub/notice.h"

#include "core/globals.h"
#include "support/game.h"

namespace game {
namespace {

class Marquee : public testing::Test {
 protected:
  Marquee() { game.OpenHeldMainPage(); }

  static void Post(std::string_view text) {
    InsertNoticeCache(text);
    UINoticeShowConstant();
  }

  test::Game game;
};

TEST_F(Marquee, LinesTakeTurnsForAsLongAsTheirWidthNeeds) {
  const int timers = Timers().Count();
  Post("一二三四五六七八九十甲乙丙丁戊");  // 300 points: 3 s, and 1.2 s of folding
  Post("{} %s");
  game.Do("wait 4.15\nexpect 甲乙丙\nexpect-no {} %s");
  game.Do("wait 0.15\nexpect-no 甲乙丙\nexpect {} %s");
  game.Do("wait 2.3\nexpect-no {} %s");
  EXPECT_FALSE(IsNoticeRunning());
  EXPECT_EQ(Timers().Count(), timers);

  Post("又来了");
  game.Do("wait 0.1\nexpect 又来了");
}

TEST_F(Marquee, AClearTakesTheLineButNotItsTurn) {
  Post("头一条");
  Post("第二条");
  game.Do("wait 1");
  SysClearScreen();
  game.Do("wait 1\nexpect-no 头一条\nexpect-no 第二条\nwait 0.4\nexpect 第二条");
}

}  // namespace
}  // namespace game
