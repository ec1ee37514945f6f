// The sign-in, reward toasts, the hang-up and stamina recovery.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/bridge.h"
#include "core/globals.h"
#include "engine/button.h"
#include "hub/hang_up.h"
#include "hub/sign_in.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSignInScreen = "ccblogin/UISignIn";
constexpr std::string_view kSpinner = "ccblogin/UINetLoading";

// Fixture for answers pushed by hand: rewards and timers are built here, and the calls made while
// the main page opened have been dropped.
class Daily : public testing::Test {
 protected:
  Daily() {
    game.OpenHeldMainPage();
    game.Sent();
  }

  void Reward(int status, int source, std::string_view list) {
    // The list travels as a string inside the array, not as nested JSON, which is why a test can
    // pass a broken one.
    game.Do("call LogicGlobReward " + nlohmann::json{status, source, list}.dump());
  }
  void Timer(int kind, int seconds) {
    // ID 9 names the timer itself and comes back in the requests for harvest and recovery, while
    // the kind says what it measures. Doubled braces are literal ones for the formatter.
    game.Answer("GameTimerCallBack", 1,
                fmt::format(R"([{{"ID":9,"TimerID":{},"RemainingTime":{}}}])", kind, seconds));
  }
  static bool Visible(std::string_view name) { return Game::Node(name)->Visible(); }

  // The diamond hang-up of two hours (21) and its harvests; the gold one (24) has no rows.
  test::Tables tables{
      {"Shop",
       R"([{"Id":21,"Item":1,"Number":40},{"Id":27,"Item":3,"Number":15},{"Id":33,"Item":4,"Number":50}])"},
      {"Timer", R"([{"ID":21,"Result":2}])"},
      {"Reward", R"([{"ID":1,"Reward":1,"Type":8,"Num":21},{"ID":2,"Reward":2,"Type":6,"Num":1000},
                     {"ID":3,"Reward":3,"Type":6,"Num":900},{"ID":4,"Reward":4,"Type":6,"Num":70}])"}};
  // Must stay below the tables, as members are built in the order of declaration and the game is
  // built from them.
  Game game{tables.Options()};
};

TEST_F(Daily, AClaimableDayOpensTheSignInAndIsMarkedOnceGranted) {
  // One state for each day of the week: 1 is received, 0 missed, 2 claimable today and 3 still to
  // come. Here day 3 can be claimed.
  game.Answer("UINetSignInCallBack", 1, "1:0:2:3:3:3:3");
  EXPECT_TRUE(Visible("UISignInHaveReceivedSprite1"));
  EXPECT_TRUE(Visible("UISignInExpiredSprite2"));
  EXPECT_EQ(Game::Node("UISignInEmittingLayerSprite")->Position().x,
            Game::Node("UISignInWeek3Sprite")->Position().x);
  EXPECT_EQ(Game::Text("UISignInGemNum1"), "50钻石");
  // Shown a second time over the open window, the gift's node must still hold one picture, not
  // two.
  UISysSignInShow();
  EXPECT_THAT(Game::Images("UISignInShopNode1"), ElementsAre("egg1.png"));

  game.Do("tap UISignInGetClick");
  // Rewards are numbered 100 plus the day, so day 3 asks for 103. The window closes at once,
  // before the answer.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetGetReward(103,1)"));
  EXPECT_FALSE(Game::Shown(kSignInScreen));
  // The granted reward marks the day as received, without a new list of states.
  Reward(1, 1, "[]");
  UISysSignInShow();
  EXPECT_TRUE(Visible("UISignInHaveReceivedSprite3"));
  EXPECT_FALSE(game.Try("tap UISignInGetClick"));
}

TEST_F(Daily, ARefusedClaimMarksNoDay) {
  game.Answer("UINetSignInCallBack", 1, "2:3:3:3:3:3:3");
  game.Do("tap UISignInGetClick");
  // Status 4 is a refusal for a full bag. The list that comes with it must not count, and the day
  // stays claimable.
  Reward(4, 1, R"([{"Type":1,"Values":[50]}])");
  EXPECT_EQ(Game::Text("UIToastTTF"), "您的背包已满");
  EXPECT_FALSE(Game::Shown(kSpinner));
  UISysSignInShow();
  EXPECT_FALSE(Visible("UISignInHaveReceivedSprite1"));
  EXPECT_TRUE(game.Try("tap UISignInGetClick"));
}

// The game starts at noon in China.
TEST_F(Daily, AnOpenSignInFollowsTheTurnOfTheDay) {
  game.Do("tap UIItemMenuActiveRewardClick");
  // State 2 stands fifth, so today is day 5.
  game.Answer("UINetSignInCallBack", 1, "1:0:1:1:2:3:3");
  game.Sent();
  // From noon to midnight are 43200 seconds. This stops 30 seconds short, and the wait does not
  // reach midnight either.
  game.Do("skip 43170\nwait 1.5");
  EXPECT_THAT(game.Sent(), IsEmpty()) << "the same day";
  // An item's window is opened on top, then the clock passes midnight by about half a minute.
  game.Do("tap UISignInShopClick6\nskip 60\nwait 1.5");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()"));
  EXPECT_FALSE(Game::Node("UISignInGetBtn").As<engine::Button>()->Enabled()) << "until the new day is known";
  game.Answer("UINetSignInCallBack", 1, "1:0:1:1:0:2:3");
  EXPECT_NE(Game::Screens().back(), kSignInScreen) << "the item opened from it stays on top";
  EXPECT_TRUE(Visible("UISignInExpiredSprite5"));
  EXPECT_FALSE(Visible("UISignInEmittingLayerSprite5"));
  EXPECT_EQ(Game::Node("UISignInEmittingLayerSprite")->Position().x,
            Game::Node("UISignInWeek6Sprite")->Position().x);
  SysClearScreen();
  UISysSignInShow();

  // A claim tapped before the window has seen the day turn waits for that day's states.
  game.Do("skip 86400\ntap UISignInGetClick");
  // The tap is kept instead of sent, because the states on view belong to the day before.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()"));
  EXPECT_TRUE(Game::Shown(kSignInScreen));
  // Day 7 turns out to be claimable, so the kept tap now sends its claim without another one.
  game.Answer("UINetSignInCallBack", 1, "1:0:1:1:0:0:2");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetGetReward(107,1)"));
  EXPECT_FALSE(Game::Shown(kSignInScreen));
}

// Asked a second before midnight in China and answered a second after, the states are the old day's.
TEST_F(Daily, AnAnswerIsOfTheDayThatItWasAskedOn) {
  // Gives a skip to one second before the next midnight in China. Times are in microseconds and
  // the day is shifted by eight hours. At noon there, 43200 seconds are left, so it skips 43199.
  const auto to_midnight = [] {
    constexpr std::int64_t kDay = 86'400'000'000;
    constexpr std::int64_t kChina = 8 * 3'600'000'000LL;
    return fmt::format("skip {}", static_cast<double>(kDay - (SysCurrentTime() + kChina) % kDay) / 1e6 - 1);
  };
  const auto claim_enabled = [] { return Game::Node("UISignInGetBtn").As<engine::Button>()->Enabled(); };

  // On entering: yesterday's states open nothing, and today's are asked for at once.
  game.Do(to_midnight());
  game.Do("call ConnectEnterGameCallback [1]");
  game.Sent();
  // Two seconds from one before midnight lead to one second after it.
  game.Do("skip 2");
  game.Answer("UINetSignInCallBack", 1, "2:3:3:3:3:3:3");
  EXPECT_FALSE(Game::Shown(kSignInScreen));
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()"));
  // The second answer was asked for after midnight, so its claimable day 2 opens the window.
  game.Answer("UINetSignInCallBack", 1, "0:2:3:3:3:3:3");
  EXPECT_TRUE(Game::Shown(kSignInScreen));
  EXPECT_TRUE(claim_enabled());
  game.Do("tap UISignInCloseClick");

  // In the open window: yesterday's states offer no claim until today's have come.
  game.Do(to_midnight());
  game.Do("tap UIItemMenuActiveRewardClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()"));
  game.Do("skip 2");
  // Asked before midnight, so the claimable day 2 in it is yesterday's, and the button stays
  // barred.
  game.Answer("UINetSignInCallBack", 1, "0:2:3:3:3:3:3");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()"));
  EXPECT_FALSE(claim_enabled());
  // The open window must not repeat the question every second while it waits.
  game.Do("wait 2");
  EXPECT_THAT(game.Sent(), IsEmpty()) << "asked once";
  game.Answer("UINetSignInCallBack", 1, "0:1:2:3:3:3:3");
  game.Do("tap UISignInGetClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetGetReward(103,1)"));
}

// Entering again after the connection was lost: the question is asked anew, and the claim is the player's.
TEST_F(Daily, WhatWasAskedBeforeTheConnectionWasLostIsNotAwaited) {
  // Opening the window adds no question here, since the one from entering the game is still
  // unanswered.
  game.Do("tap UIItemMenuActiveRewardClick");
  game.Answer("UINetSignInCallBack", 1, "2:3:3:3:3:3:3");
  // The day turns and the tap is kept for an answer that will never come on this connection.
  game.Do("skip 86400\ntap UISignInGetClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()"));

  game.Do("call ConnectEnterGameCallback [1]");
  // Contains, because entering the game may send other calls as well.
  EXPECT_THAT(game.Sent(), Contains("CSysNetDailyLoginInfo()"));
  // The new answer has a claimable day, but the tap from before the loss must not claim it.
  game.Answer("UINetSignInCallBack", 1, "0:2:3:3:3:3:3");
  EXPECT_TRUE(Game::Shown(kSignInScreen));
  EXPECT_THAT(game.Sent(), IsEmpty()) << "no claim without a tap";
}

// A question whose answer is lost holds back no later day: the next answer may be taken for the lost one's,
// and so for the day before, or none may come. Either way today's states are asked for again.
struct Loss {
  std::string name;
  std::string_view open;  // the window, over the entry's question or its answer
  // What happens after the day has turned: an answer that is taken for an older question, or mere
  // waiting.
  std::string_view then;
  // Found by the test library when it prints a parameter, so a failure shows the name and not raw
  // bytes.
  friend void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }
};

class LostAnswer : public Daily, public testing::WithParamInterface<Loss> {};

// Both cases run the same course: the turn of the day asks once, the loss leaves the button barred
// and asks once more, and the next answer is believed. Day 2 is claimable in it, hence reward 102.
TEST_P(LostAnswer, HoldsNoClaimBack) {
  game.Do(GetParam().open);
  game.Do("skip 86400\nwait 1.5");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()")) << "the day turned";
  game.Do(GetParam().then);
  EXPECT_FALSE(Game::Node("UISignInGetBtn").As<engine::Button>()->Enabled());
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetDailyLoginInfo()")) << "asked again, once";
  game.Answer("UINetSignInCallBack", 1, "0:2:3:3:3:3:3");
  game.Do("tap UISignInGetClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetGetReward(102,1)"));
}

// In the first case two questions are open, the entry's and that of the new day, so a single
// answer counts for the entry's. In the second the entry was answered, and three seconds without a
// reply bring the repeat.
INSTANTIATE_TEST_SUITE_P(Daily, LostAnswer,
                         testing::Values(Loss{"TakenForAnEarlierOne", "tap UIItemMenuActiveRewardClick",
                                              R"(call UINetSignInCallBack [1, "0:2:3:3:3:3:3"])"},
                                         Loss{"NoneComes", R"(call UINetSignInCallBack [1, "2:3:3:3:3:3:3"])",
                                              "wait 3"}),
                         [](const auto& loss) { return loss.param.name; });

TEST_F(Daily, OtherSignInAnswersOpenNothing) {
  // A state that is no number, an empty one, a missing text and a failed status must all be
  // survived, and none of them opens the window.
  game.Answer("UINetSignInCallBack", 1, "1:1:1:x::3:3");
  game.Do("call UINetSignInCallBack [1]");
  game.Answer("UINetSignInCallBack", 0, "2");
  EXPECT_EQ(Game::Text("UIToastTTF"), "领取签到数据失败code:0");
  EXPECT_FALSE(Game::Shown(kSignInScreen));
}

TEST_F(Daily, RewardsAreToldInOneToast) {
  // The source decides whether there is a toast: 5 shows none, and 2 shows the bare opening words
  // for an empty list. A list that cannot be parsed shows none either. The unknown item 999999 and
  // reward type 7 add no name.
  const struct {
    int source;
    std::string_view list, toast;
  } cases[] = {
      {3,
       R"([{"Type":1,"Values":[50]},{"Type":2,"Values":[7]},{"Type":4,"Values":[1.5]},{"Type":6,"Values":[9]}])",
       "获得了钻石50 金币7 声望1.5 经验9 "},
      {4, R"([{"Type":3,"Values":[4001,999999,4002]},{"Type":7,"Values":[5]}])",
       "获得了翠玉英雄蛋 银月英雄蛋  "},
      {2, "[]", "获得了"},
      {2, "{broken", ""},
      {5, "[]", ""}};
  for (const auto& [source, list, toast] : cases) {
    // Removes the previous case's toast, which would otherwise be read again.
    SysClearScreen();
    Reward(1, source, list);
    EXPECT_EQ(Game::Node("UIToastTTF") ? Game::Text("UIToastTTF") : "", toast);
  }
}

TEST_F(Daily, AHangUpStartsWithTheChosenKind) {
  UISysOffLineShow();
  // The first tap starts the gold kind as preselected, 23; after choosing two hours the diamond
  // kind is 21.
  game.Do("tap UIOfflineGoldStartClick\ntap UIOfflineTwoHourClick\ntap UIOfflineGemStartClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetOffLineHandOn(23)", "CSysNetOffLineHandOn(21)"));
  // Shop row 21 costs 40. Timer row 21 leads to Reward 2 with 1000 experience, and the gold kind,
  // having no row, shows 0.
  EXPECT_EQ(Game::Text("UIOfflineGemTTF"), "40");
  EXPECT_EQ(Game::Text("UIOfflineMoreEXPTTF"), "1000");
  EXPECT_EQ(Game::Text("UIOfflineGetEXPTTF"), "0");

  // The answer 3 means too few diamonds and leaves the window open for another choice.
  game.Do("call UIOfflineCallBack [3]\nexpect 您的钻石不足");
  EXPECT_TRUE(Game::Shown("ccbbag/UIOffline"));
  game.Do("call UIOfflineCallBack [1]\ntap UIOfflineDiamondHarvestClick");
  EXPECT_FALSE(Game::Shown("ccbbag/UIOffline"));
  EXPECT_THAT(game.Sent(), IsEmpty()) << "no timer has named the hang-up yet";
}

// An open award screen follows the hang-up to its end, and offers no early harvest after it.
TEST_F(Daily, TheAwardScreenOffersTheHarvestsThatAreDue) {
  Timer(21, 2);
  UISysOfflineAwardShow();
  // Harvesting early adds the reward of Shop row 33: 1000 + 70. Its price is that row's 50.
  EXPECT_EQ(Game::Text("UIOfflineAwardEXPTTF"), "1070");
  EXPECT_EQ(Game::Text("UIOfflineAwardCostTTF"), "50");
  EXPECT_EQ(Game::Text("UIItemMenuOfflineTimerTimeTTF"), "00:00:02");
  game.Do("tap UIOfflineDiamondHarvestClick\nwait 1");
  EXPECT_TRUE(Visible("UIOfflineDiamondHarvestLayer"));
  EXPECT_FALSE(Visible("UIOfflineHarvestLayer"));

  // The two seconds run out during this wait, so the layout changes under the open screen.
  game.Do("wait 1.5");
  EXPECT_EQ(Game::Text("UIOfflineAwardTimeLeftTTF"), "00:00:00");
  EXPECT_FALSE(Visible("UIOfflineDiamondHarvestLayer"));
  EXPECT_FALSE(game.Try("tap UIOfflineDiamondHarvestClick"));
  // With the time over, the plain harvest gives 1000 and the paid one 1000 + 900 through Shop row
  // 27, for 15.
  EXPECT_EQ(Game::Text("UIOfflineAwardEXPTTF"), "1000");
  EXPECT_EQ(Game::Text("UIOfflineAwardMoreEXPTTF"), "1900");
  EXPECT_EQ(Game::Text("UIOfflineAwardCost2TTF"), "15");
  // All three harvests name timer 9; the second number is the shop row, or 0 for the free one.
  game.Do("tap UIOfflineHarvestClick\ntap UIOfflineDoubleHarvestClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetHandOnReward(9,33)", "CSysNetHandOnReward(9,0)",
                                       "CSysNetHandOnReward(9,27)"));

  // A screen opened before the hang-up is known takes its layout from the first tick.
  game.Do("tap UIOfflineAwardCloseClick");
  ForgetHangUp();
  UISysOfflineAwardShow();
  Timer(21, 5);
  EXPECT_TRUE(Visible("UIOfflineDiamondHarvestLayer"));
  EXPECT_EQ(Game::Text("UIOfflineAwardCostTTF"), "50");

  // A refusal keeps the hang-up known; the success below forgets it, closes the screen and hides
  // the clock on the main page.
  game.Do("call UIOfflineAwardCallBack [7]");
  EXPECT_EQ(LogicOfflineGetTimerID(), 21);
  game.Do("call UIOfflineAwardCallBack [1]");
  EXPECT_FALSE(Visible("UIItemMenuOfflineLayer"));
  EXPECT_FALSE(Game::Shown("ccbbag/UIOfflineAward"));
}

TEST_F(Daily, ANewMainPageShowsAFinishedHangUpThoughItTicksNoMore) {
  // Zero seconds left, so no later tick will fill in the clock of the page that is built after the
  // visit to another screen.
  Timer(21, 0);
  game.Do("tap UIItemMenuActivePathClick\nwait 2\ntap UICopyCloseClick\nexpect 00:00:00");
}

TEST(HangUp, OneThatEndedWhileTheGameWasClosedIsHarvested) {
  const playtest::TempFolder home;
  // This game is a temporary that ends with the statement, so it is closed before the second one
  // opens the same folder.
  Game({.home = home.Path()})
      .Do("run steps/new_player.play\ntap UISignInGetClick\nwait 0.3\ntap UIItemMenuSystemSleepClick\n"
          "tap UIOfflineGoldStartClick\nwait 0.3");

  Game game({.home = home.Path()});
  // 25 hours pass before the login. That is also a new day, so the sign-in window opens by itself
  // and has to be closed first.
  game.Do("skip 90000\nrun steps/skip_guide.play\nrun steps/login_menu.play\ntap UILoginMenuStartGameClick");
  game.Do("wait 1\ntap UISignInCloseClick\ntap UIItemMenuOfflineTimerClick\ntap UIOfflineHarvestClick");
  game.Do("wait 0.5\nexpect 恭喜您成功升级");
  // A harvested hang-up leaves no timer behind.
  EXPECT_FALSE(LogicOfflineGetTimerID());
}

TEST_F(Daily, StaminaIsAskedForEachSecondWhileDueAndNotFull) {
  // One point short of full, so recovery is still wanted.
  game.Do("stub CSysGetMySelfPhysical 59\nstub CSysGetMySelfMaxPhysical 60");
  Timer(1, 2);
  // Due after 2 seconds, it asks then and again at 3; the next would come at 4, after the 3.5 have
  // passed.
  game.Do("wait 3.5");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetRecover(9)", "CSysNetRecover(9)"));
  // Once the stamina is full the asking stops, though the timer is still due.
  game.Do("stub CSysGetMySelfPhysical 60\nwait 3");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

}  // namespace
}  // namespace game
