/*
 * Checks the line of notices that runs over the screens: how long each stays, where its bar lies
 * among the other screens, and what clearing and forgetting do to it. A notice is put into the
 * queue and the display is then started, which takes the waiting lines one after another. The
 * checks look just before and just after a moment of change, so the waits within a test add up and
 * can't be altered one at a time.
 */
#include "hub/notice.h"

#include "core/globals.h"
#include "engine/sprite.h"
#include "support/game.h"

namespace game {
namespace {

// Whether a bar is on screen, and not behind a full screen.
bool BarSeen() {
  return std::ranges::any_of(playtest::Showing<engine::Sprite>(), [](const auto& sprite) {
    return sprite->Image() == "ResIcon/noticebar.png" && sprite->Seen();
  });
}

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
  // Taken before the first line, to show that a finished run leaves no timer behind.
  const int timers = Timers().Count();
  Post("一二三四五六七八九十甲乙丙丁戊");  // 300 points: 3 s, and 1.2 s of folding
  Post("{} %s");
  // The first line ends at 4.2 s: at 4.15 s it is still there, at 4.3 s the second has replaced
  // it. The second is as good as code, and must be shown as plain text.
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
  // Two seconds in, the first line is gone from the screen but still holds its turn, so the second
  // isn't shown yet; it comes by 2.4 s.
  game.Do("wait 1\nexpect-no 头一条\nexpect-no 第二条\nwait 0.4\nexpect 第二条");
}

TEST_F(Marquee, LiesOverWhatIsOpenWhenItStartsAndUnderWhatOpensAfter) {
  struct Screen {
    std::string_view open, close;
  };
  for (const auto& [open, close] :
       {Screen{"tap UIItemMenuSystemHeroClick", "tap UIBagMenuCloseClick"},
        Screen{"tap UIItemMenuActiveHeroEggClick", "tap UIHeroEggCloseClick"},
        Screen{"tap UIItemMenuActiveShopClick", "tap UIAccountShopCloseClick"},
        Screen{"tap UIItemMenuSystemFormationClick", "tap UIFormationCloseClick"}}) {
    SCOPED_TRACE(open);
    game.Do(open);
    Post("天降祥瑞");
    game.Do("wait 1");
    EXPECT_TRUE(BarSeen());
    game.Do(close);
    // Opening the screen a second time puts it above the running bar; closing it must uncover the
    // same bar.
    game.Do(open);
    game.Do("wait 0.1");
    EXPECT_FALSE(BarSeen());
    game.Do(close);
    game.Do("wait 0.1");
    EXPECT_TRUE(BarSeen());
    // Lets the line run out, so that the next screen's round starts with no notice running.
    game.Do("wait 4");
    EXPECT_FALSE(IsNoticeRunning());
  }
}

TEST_F(Marquee, ForgettingStopsTheLineOnScreenAndDropsThoseWaiting) {
  const int timers = Timers().Count();
  Post("上一位的");
  Post("也是上一位的");
  game.Do("wait 1");
  ForgetNotices();
  EXPECT_FALSE(IsNoticeRunning());
  EXPECT_EQ(Timers().Count(), timers);
  // Waits well past the first line's turn, when the second would have come up had it stayed in the
  // queue.
  game.Do("wait 0.1\nexpect-no 上一位的\nwait 6\nexpect-no 也是上一位的");

  Post("这一位的");
  game.Do("wait 0.1\nexpect 这一位的");
}

// The golden egg's ten-draw always ends on a hero that the realm tells the whole server of, while the egg
// still shakes.
TEST(MarqueeOverTheEggs, AnnouncesTheirOwnRareDraw) {
  test::Game game;
  game.Do(
      "run steps/well_off_player.play\ntap UIItemMenuActiveHeroEggClick\ntap UIHeroEgg10Buy3Click\nwait 1");
  EXPECT_TRUE(test::Game::Shown("ccbbag/UIHeroEgg"));
  EXPECT_TRUE(BarSeen());
  // Checks the fixed beginning of the message, as the hero's name depends on the draw.
  EXPECT_TRUE(playtest::ShowsText("[系统提示]：恭喜"));
}

}  // namespace
}  // namespace game
