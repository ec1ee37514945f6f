/*
 * Tests the main page from entry to removal: the requests it sends, the head with its bars, the
 * sliding menu, the music switch and the change from one role to another. The server is played by
 * stubs, which set what the getters return, and by callbacks, which tell the page that something
 * has changed. Most checks read the screen or the log of requests after such a call. Reading the
 * log also empties it, so a stray read before a check would hide what the check looks for.
 */
#include "hub/main_page.h"

#include <fmt/format.h>

#include "core/features.h"
#include "core/globals.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kPage = "ccblogin/UIGameScene";

class MainPageTest : public testing::Test {
 protected:
  MainPageTest() { game.OpenHeldMainPage(); }

  // The bar has no name to search by, so it is found through a named neighbour: up to the common
  // parent, then down by tag.
  static float FillOf(std::string_view pattern, int tag) {
    return Game::Node(pattern)->Parent()->ChildByTag(tag).As<engine::ProgressBar>()->Percent();
  }

  Game game;
};

TEST_F(MainPageTest, EnteringBuildsANewPageAndAsksForTheLists) {
  // Opens the settings first, so that the list of screens proves that the entry closes what was
  // open.
  game.Do("tap UIItemMenuFunctionSystemClick\ncall ConnectEnterGameCallback [1]");
  EXPECT_THAT(Game::Screens(), ElementsAre(kPage));
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()", "CSysNetGoods()", "CSysNetTimerInfo()",
                                       "CSysNetFriends()", "CSysNetInitTaskInfo()"));
  // The menu has only begun to slide in.
  for (const char* handler : {"UIItemMenuSystemSleepClick", "UIItemMenuFunctionSystemClick"}) {
    game.Do(fmt::format("call ConnectEnterGameCallback [1]\ntap {}", handler));
  }
}

TEST_F(MainPageTest, ARefusedEntryLeadsBackToTheLoginMenu) {
  // Code 2 is no refusal: the page stays as it is. Codes 0 and 3 both lead to the login menu with
  // their reason and connect to the login server again.
  game.Do("call ConnectEnterGameCallback [2]");
  EXPECT_THAT(Game::Screens(), ElementsAre(kPage));
  for (const auto& [code, reason] : {std::pair{0, "服务器维护，请稍后重试"}, {3, "账号已经登陆"}}) {
    game.Do(fmt::format("call ConnectEnterGameCallback [{}]\nexpect {}", code, reason));
    EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UILoginMenu", "ccblogin/UIToast"));
    EXPECT_THAT(game.Sent("Connect"), ElementsAre("ConnectLoginServer()"));
    // A push for the head may still come when the page is gone and must then do no harm.
    game.Do("call RefreshHeroInfoCallBack");
  }
}

TEST_F(MainPageTest, BarsAndTheirNumbersStayInRange) {
  // Fill and number are rounded differently: 2 of 3 fills 66.67 but reads 66. A value of 150 out
  // of 100 is held at 100, and a maximum of 0 gives 0 instead of a division by zero.
  const struct {
    int value, maximum;
    float fill;
    const char* percent;
  } cases[] = {{29, 100, 29, "29"}, {2, 3, 66.67F, "66"}, {150, 100, 100, "100"}, {5, 0, 0, "0"}};
  for (const auto& [value, maximum, fill, percent] : cases) {
    game.Do(fmt::format(
        "stub CSysGetMySelfExp {0}\nstub CSysGetMySelfPhysical {0}\nstub CSysGetMySelfMaxExp {1}\n"
        "stub CSysGetMySelfMaxPhysical {1}\ncall RefreshHeroInfoCallBack",
        value, maximum));
    EXPECT_EQ(Game::Text("UIHeadExpNode"), percent);  // the layout's sign comes first in the tree
    // The energy text is the raw value, so the third case reads 150 beside a full bar.
    EXPECT_EQ(Game::Text("UIHeadEnergyNode"), std::to_string(value));
    EXPECT_NEAR(FillOf("UIItemMenuHeadEngProgress", 3), fill, 0.01);
    EXPECT_NEAR(FillOf("UIItemMenuHeadExpProgress", 4), fill, 0.01);
  }
}

TEST_F(MainPageTest, OnlyThePushRedrawsTheHeadAndNothingPilesUp) {
  EXPECT_THAT(Game::Images("UIItemMenuHeadIconNode"), ElementsAre("default.png"));
  // Counted before the redraw: a new icon or text that was added without removing the old one
  // would raise the number.
  const int nodes = Node::Alive();
  // The sum is beyond a signed 32-bit integer, whose top is 2147483647, so a narrower type on the
  // way to the label would show.
  game.Do("stub CSysGetMySelfCoin 4123456789\nstub CSysGetMySelfHeadIcon \"chijiang\"");
  // Showing the page again reads nothing anew: the gold stays at 0 and no getter is logged until
  // the push comes.
  MainPageShow();
  EXPECT_EQ(Game::Text("UIHeadGoldNode"), "0");
  EXPECT_THAT(game.Sent("CSys"), IsEmpty());

  game.Do("call RefreshHeroInfoCallBack");
  EXPECT_EQ(Game::Text("UIHeadGoldNode"), "4123456789");
  EXPECT_THAT(Game::Images("UIItemMenuHeadIconNode"), ElementsAre("chijiang.png"));
  EXPECT_EQ(Node::Alive(), nodes);
}

TEST_F(MainPageTest, AMenuSlidAwayIsBackOnTheNextPage) {
  int removals = 0;
  OnMainPageRemoved([&removals] { ++removals; });
  game.Do("tap UIItemMenuStretchClick\nwait 0.3");
  // With the menu slid away the settings button can't be reached, but the button for the stages
  // still can, and it removes the page.
  EXPECT_FALSE(game.Try("tap UIItemMenuFunctionSystemClick"));
  game.Do("tap UIItemMenuActivePathClick");
  EXPECT_FALSE(MainPage());
  EXPECT_EQ(removals, 1);

  SysClearScreen();
  game.Sent();
  MainPageShow();
  EXPECT_THAT(game.Sent("CSysPlayBackground"), ElementsAre(R"(CSysPlayBackgroundMusic("scene.mp3"))"));
  // Do needs the button to be there, so this proves that the new page doesn't inherit the menu's
  // hidden state.
  game.Do("tap UIItemMenuFunctionSystemClick");
}

TEST_F(MainPageTest, AnInterruptedSlideLeavesNothingHalfway) {
  MainPage().Play("friendIn", "StretchClickCallback");
  // The stretch cuts into the panel's animation after 0.1 s; the panel must still come to rest at
  // the full design width, just off the screen.
  game.Do("wait 0.1\ntap UIItemMenuStretchClick\nwait 0.5");
  EXPECT_EQ(Game::Node("FriendPanel")->Position().x, engine::kDesignSize.width);
}

TEST_F(MainPageTest, TheMusicSwitchOutlastsTheSettingsAndThePage) {
  // Looks the button up on every call, since the settings are closed and opened again between the
  // checks.
  const auto checked = [] { return Game::Node("UISystemChickBoxBtn").As<Button>()->Selected(); };
  game.Do("tap UIItemMenuFunctionSystemClick");
  EXPECT_TRUE(checked());
  game.Do("tap UISystemChickBoxClick\ntap UISystemCloseClick");
  EXPECT_THAT(game.Sent("CSys"),
              ElementsAre(R"(CSysPlayBackgroundMusic("scene.mp3"))", "CSysStopPlayBackgroundMusic()"));

  // A new entry builds a new page, which would start the music if the switch were kept in the page
  // or in the settings screen.
  game.Do("call ConnectEnterGameCallback [1]\ntap UIItemMenuFunctionSystemClick");
  EXPECT_FALSE(checked());
  EXPECT_THAT(game.Sent("CSysPlayBackground"), IsEmpty());
}

// Until its own answers arrive, a role that enters after another sees nothing of the last one's.
TEST_F(MainPageTest, AnotherRoleMeetsNothingOfTheLastWhileItsOwnAnswersAreOnTheirWay) {
  game.StubText("CSysGetGoods",
                R"([{"ID":"1","ItemType":211,"Position":0,"Used":"0","Location":101,"Amount":1}])");
  game.Do("call RefreshBagJsonCallBack [1]");
  game.Answer("UINetSignInCallBack", 1, "1:3:3:3:3:3:3");
  // Three lines, so that two are still waiting their turn when the role changes.
  for (const char* tip : {"一", "二", "三"}) {
    game.Do(fmt::format(R"(call UIChatCallBack [1, 0, "系统", "开服{}"])", tip));
  }
  game.Do("wait 0.5\nexpect 开服一");
  SetContinueAutoWay(true, 102);  // a walk to an NPC that waits for its map

  gTempServerID = "2";
  gTempAccount = "wayfarer";
  // Entering the scene is what would set the waiting walk going, so no CSysMove may follow.
  game.Do("call ConnectEnterGameCallback [1]\ncall EnterSceneCallBack [1]\nwait 0.5");
  EXPECT_THAT(game.Sent("CSysMove"), IsEmpty());
  game.Do("tap UIItemMenuSystemHeroClick\nexpect 行囊空空\ntap UIBagMenuCloseClick");
  game.Do("tap UIItemMenuActiveRewardClick\nexpect-no 已领取\ntap UISignInCloseClick");
  // Looks once a second, because a leftover line would be on screen for a few seconds and then
  // gone again.
  for (int second = 0; second < 15; ++second) game.Do("wait 1\nexpect-no 开服");
}

}  // namespace
}  // namespace game
