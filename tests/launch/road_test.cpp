/*
 * Walks the road from the start of the game to the login menu and checks where each answer on the
 * way leads. Tests that begin with "hold on" feed the answers in by hand through "call". Screens
 * then tells where the player has ended up, and Sent which native calls were made since it was
 * last read.
 */
#include "launch/road.h"

#include "launch/launch.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Road, AnOutdatedClientStopsAtTheUpdateDialog) {
  Game game;
  game.Do("hold on");
  game.Sent();
  // The argument is JSON text inside a JSON array, hence the escaped quotes. Its address differs
  // from the page expected below, so following the address in the answer would fail the test.
  game.Do(R"(call ConnectVersionCallback ["{\"StatusCode\":1,\"UpdateURL\":\"https://other.example\"}"]
             wait 0.5
             tap UIUpdateConfirmClick)");
  EXPECT_THAT(Game::Screens(), ElementsAre(kLoading, "ccblogin/UIUpdate"));
  EXPECT_THAT(
      game.Sent("CSys"),
      ElementsAre(R"(CSysShowAppDownloadPage("https://www.kestrune.example/download"))", "CSysExitGame()"));
}

TEST(Road, AVersionAnswerThatSaysNothingIsNotTakenForCurrent) {
  Game game;
  game.Do("hold on");
  game.Sent();
  // Empty text, broken JSON, an object without a status and a status of 2: none may lead past the
  // loading screen or send a call.
  for (const char* answer : {R"([""])", R"(["{"])", R"(["{}"])", R"(["{\"StatusCode\":2}"])"}) {
    game.Do(std::string("call ConnectVersionCallback ") + answer);
  }
  EXPECT_THAT(game.Sent("CSys"), IsEmpty());
  EXPECT_THAT(Game::Screens(), ElementsAre(kLoading));
}

TEST(Road, AClosedLoginServerLeavesTheMenuWaitingForItsList) {
  Game game;
  game.Do("hold on\ncall ConnectServerCallback [6]");
  EXPECT_THAT(Game::Screens(), ElementsAre(kMenu, kDialog));
  game.Do("wait 0.3\ntap UIBagBreakColseClick\nexpect 正在加载服务器列表...");
  // With no list yet there is nothing to choose from, so the button must not take a tap.
  EXPECT_FALSE(game.Try("tap UILoginMenuServiceBtnClick"));

  // Once the hold is lifted, the list arrives and a server is named without another tap.
  game.Do("hold off\nwait 0.5\nexpect 1区 桃源初见");
}

TEST(Road, TheReasonForARefusedEntryOutlastsTheReconnection) {
  Game game;
  game.Do("run steps/login_menu.play\ncall ConnectEnterGameCallback [3]\nwait 1\nexpect 账号已经登陆");
  EXPECT_THAT(Game::Screens(), ElementsAre(kMenu, "ccbbag/UIAnnouncement_21CN", kToast));
  // The reason was still up after a second. It goes when loading is reported as finished.
  game.Do("call ProgressLoadFinishCallBack\nexpect-no 账号已经登陆");
}

TEST(Road, TheUpdaterRunsBeforeLoadingWhenItIsSwitchedOn) {
  Game game;
  // Switched on before the first wait, because the road is only walked as time passes.
  game::IsResourcesDownload = true;
  game.Sent();
  game.Do("wait 0.5");
  // The order matters as much as the calls: the base address is set before the update starts, and
  // resources are loaded after it.
  EXPECT_THAT(
      game.Sent("CSys"),
      ElementsAre(R"(CSysNetVersioned("",""))", "CSysNetServerList()",
                  R"(CSysSetBaseURL("http://resources.kestrune.example:21001/KestruneResourceRoot/1.2.0/"))",
                  "CSysStartResourceUpdate()", "CSysLoadResource()",
                  R"(CSysPlayBackgroundMusic("login.mp3"))"));
  EXPECT_THAT(Game::Screens(), Contains(kMenu));
}

TEST(Road, AFailedUpdateCheckIsReportedAndLeadsNowhere) {
  Game game;
  game.Do("hold on\ncall DownRes_UpdateStateCallBack [2]\nwait 0.5\nexpect 资源更新失败咯404");
  EXPECT_THAT(Game::Screens(), ElementsAre(kLoading));
}

TEST(Road, TheLoginMenuDrawsNothingWhileItIsLeftAlone) {
  Game game;
  game.Do("run steps/login_menu.play\nwait 1");
  // Counted after a second, so that frames drawn while the menu settles are left out.
  const auto drawn = game.Driver().FramesDrawn();
  game.Do("wait 5");
  EXPECT_EQ(game.Driver().FramesDrawn(), drawn);
}

}  // namespace
}  // namespace test
