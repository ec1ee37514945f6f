/*
 * Drives the overlays that lie above the game: toasts, the waiting spinner, the level-up
 * celebration, tips, and the confirm and exit dialogs. Tests open them by direct calls or by
 * scripted commands given to Game, then look at the screens still shown, their texts and the calls
 * sent out. The last two tests start their own Game, because the channel or payment has to be
 * chosen at the start.
 */
#include "core/overlays.h"

#include "core/confirm_box.h"
#include "core/globals.h"
#include "core/status.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kToast = "ccblogin/UIToast";
constexpr std::string_view kSpinner = "ccblogin/UINetLoading";

class Overlays : public testing::Test {
 protected:
  // Starting the game leaves screens and recorded calls behind. Both are dropped here, so a test
  // can compare against exact lists.
  Overlays() {
    game.Do("hold on");
    SysClearScreen();
    game.Sent();
  }

  Game game;
};

// The second text waits until the first toast's callback has run. It also holds format marks,
// which must be shown as they stand.
TEST_F(Overlays, ToastsTakeTurnsAndThenGo) {
  ToastShow("one");
  ToastShow("{} %s");
  EXPECT_EQ(Game::Text("UIToastTTF"), "one");
  game.Do("call RunToastCallback");
  EXPECT_EQ(Game::Text("UIToastTTF"), "{} %s");
  game.Do("wait 5\ncall RunToastCallback");
  EXPECT_THAT(Game::Screens(), IsEmpty());
}

// Had "two" survived the clear, it would come up when the callback of "three" runs, and a toast
// would still be shown.
TEST_F(Overlays, AClearDropsTheWaitingToasts) {
  ToastShow("one");
  ToastShow("two");
  SysClearScreen();
  ToastShow("three");
  EXPECT_EQ(Game::Text("UIToastTTF"), "three");
  game.Do("call RunToastCallback");
  EXPECT_FALSE(Game::Shown(kToast));
}

// The second spinner opens at second 20 and goes between 49.5 and 50.5, some 30 seconds later. The
// first one's time-out, due at about 30, must not take it down, and the repeated call at 40 must
// not prolong it.
TEST_F(Overlays, EachSpinnerHasItsOwnTimeOut) {
  NetLoadingShow();
  game.Do("wait 20");
  SysClearScreen();
  NetLoadingShow();
  game.Do("wait 20");
  NetLoadingShow();
  game.Do("wait 9.5");
  EXPECT_TRUE(Game::Shown(kSpinner));
  game.Do("wait 1");
  EXPECT_FALSE(Game::Shown(kSpinner));
}

// Checking a result code has side effects: a failing one closes the spinner and toasts its text.
// Codes without a text give an empty string.
TEST_F(Overlays, AFailureHidesTheSpinnerAndToastsItsText) {
  NetLoadingShow();
  EXPECT_FALSE(Succeeded(18));
  EXPECT_THAT(Game::Screens(), ElementsAre(kToast));
  EXPECT_EQ(Game::Text("UIToastTTF"), "好友不在线");
  EXPECT_EQ(GetErrTips(19), "");
  EXPECT_EQ(GetErrTips(-1), "");
}

// The level is read when the response arrives, so each toast keeps its own number although the
// first is still showing when the second comes in.
TEST_F(Overlays, TwoLevelUpsGiveTwoToastsAndOneCelebration) {
  game.Do(R"(stub CSysGetMySelfLevel 4
             call NetResponseUpgradeCallBack [1]
             stub CSysGetMySelfLevel 5
             call NetResponseUpgradeCallBack [1]
             expect 恭喜您成功升级至4级)");
  EXPECT_THAT(Game::Screens(), ElementsAre(kToast, "ccbbattle/UIUpgrade"));
  game.Do("call RunToastCallback\nexpect 恭喜您成功升级至5级\nwait 5");
  EXPECT_THAT(Game::Screens(), IsEmpty());
}

// One tap is enough to close the tip, so the second call neither changed the text nor stacked
// another tip behind it.
TEST_F(Overlays, TheTextTipKeepsItsFirstText) {
  SysStringTipShow("first");
  SysStringTipShow("second");
  game.Do("expect first\ntap UIStringTipConfirmClick\nexpect-no first");
}

// The notice has no exit button, hence the failed tap. Back brings up the question even over the
// notice; declining sends no exit, and a second Back asks again.
TEST_F(Overlays, TheBackKeyAsksBeforeLeaving) {
  MessageDialogShow("notice", true);
  EXPECT_FALSE(game.Try("tap UIBagBreakConfirmClick"));
  game.Do("back\nexpect 您确定离开游戏吗\ntap UIBagBreakColseClick");
  EXPECT_THAT(game.Sent("CSysExitGame"), IsEmpty());
  game.Do("back\ntap UIBagBreakConfirmClick");
  EXPECT_THAT(game.Sent("C"),
              testing::IsSupersetOf({"CSysStopAndClean()", "ConnectLoginServer()", "CSysExitGame()"}));
}

TEST_F(Overlays, TheKickLeavesNothingButItsToast) {
  LoadingShow();
  game.Do("call QuitGameCallback\nexpect 账号在其它地方登录，您被迫下线");
  EXPECT_THAT(Game::Screens(), ElementsAre(kToast));
  EXPECT_THAT(game.Sent("CSysStop"), ElementsAre("CSysStopAndClean()"));
}

// The box is reopened for different purposes. Neither the cancelled inlay nor the one that was
// replaced unanswered may leave its action behind: confirming sends the cultivate call alone. The
// 500 is for the text and is not sent.
TEST_F(Overlays, TheConfirmBoxSendsWhatItLastSaid) {
  UISysInlayConfirmTipShow("7", "8", 2);
  game.Do("tap UIGameTipCancleClick");
  UISysInlayReplaceTipShow("7", "8", 2);
  UISysCultivateConfirmTipShow(enumCultivateType::GOLD, 2001, "501", 500);
  game.Do("expect 花费500金币进行培养\ntap UIGameTipConfirmClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetCultivate(2001,"501"))"));
  EXPECT_THAT(Game::Screens(), ElementsAre(kSpinner));
}

// The progress screen is all that is left, so neither Back nor the spinner call has put anything
// on top of it.
TEST(Channels, QihooHasNoSpinnerNoDialogAndNoMusic) {
  Game game({.channel = "qihoo360"});
  game.Do("hold on\nback");
  NetLoadingShow();
  EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UIProgressLoading"));
  EXPECT_FALSE(IsPlayMusic);
}

// Payment 8 goes straight to the exit call, without the question the other Back test has to
// confirm.
TEST(Channels, UnderMiguTheBackKeyExitsAtOnce) {
  Game game({.payment = 8});
  game.Do("hold on\nback\nexpect-no 您确定离开游戏吗");
  EXPECT_THAT(game.Sent("CSysExitGame"), ElementsAre("CSysExitGame()"));
}

}  // namespace
}  // namespace game
