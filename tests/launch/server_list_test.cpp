/*
 * Checks which server the login menu settles on and what it keeps of it. The fixture opens the
 * menu, puts its own list in place and opens the list screen, so each test starts with that screen
 * up. Choice reads the label on the menu together with the two globals that hold the address.
 */
#include "core/globals.h"
#include "core/settings.h"
#include "launch/launch.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ServerChoice : public testing::Test {
 protected:
  ServerChoice() {
    OpenHeldMenu(game_);
    // The rows are uneven on purpose: a number as a number and as text, a count of 4 for three
    // rows, and braces in a name that must not be taken for a format. Status 2 can be started, 1
    // is closed and 0 is under maintenance.
    game_.StubText("CLoginGetServerList", R"({"serverNum": 4, "serverList": [
      {"ChannelServerNo": 7, "ChannelServerName": "甲{}", "ChannelServerUrl": "a:1:2", "ChannelStatus": 2},
      {"ChannelServerNo": "8", "ChannelServerName": "乙", "ChannelServerUrl": "b", "ChannelStatus": 1,
       "channelRecommend": 1},
      {"ChannelServerNo": "9", "ChannelServerName": "丙", "ChannelServerUrl": "c:3", "ChannelStatus": 0,
       "channelRecommend": 1}]})");
    game_.Do("tap UILoginMenuServiceBtnClick");
  }

  // The address is split at its first colon: "a:1:2" gives "a" and "1:2", and "b" leaves the port
  // empty.
  static std::vector<std::string> Choice() {
    return {Game::Text("UILoginMenuSelectServerLabel"), game::gTempServerIp, game::gTempServerPort};
  }

  Game game_;
};

TEST_F(ServerChoice, TheFirstRecommendedIsTheDefaultThoughOnlyAnOpenOneStarts) {
  game_.Do("tap UISelectServerCloseBtnClick");
  // Servers 8 and 9 are both recommended. The earlier one wins although it is closed.
  EXPECT_THAT(Choice(), ElementsAre("8区 乙", "b", ""));
  game_.Do("tap UILoginMenuStartGameClick\nexpect 该服务器已关闭");
  EXPECT_THAT(game_.Sent(), IsEmpty());
}

TEST_F(ServerChoice, APickIsStoredAndSurvivesAClosedOrAnEmptyRow) {
  game_.Do(R"(tap UISelectServerListClick 0
              tap UILoginMenuServiceBtnClick
              tap UISelectServerListClick 2
              expect 服务器维护中......
              tap UILoginMenuServiceBtnClick
              wait 0.3
              touch 400 80)");
  EXPECT_THAT(Choice(), ElementsAre("7区 甲{}", "a", "1:2"));
  game_.Do("tap UILoginMenuStartGameClick");
  // The start is the one call recorded, so opening the list and picking rows send nothing.
  EXPECT_THAT(game_.Sent(), SizeIs(1));
}

TEST_F(ServerChoice, TheLastLoginHasARowOnlyWhileItIsListed) {
  // Server 7 is in the list and 5 is not. Closing and reopening the list makes it look at the
  // saved number again.
  for (const auto& [number, listed] : {std::pair{"7", true}, {"5", false}}) {
    game::SysSaveLastLoginServer(number);
    game_.Do("tap UISelectServerCloseBtnClick\ntap UILoginMenuServiceBtnClick");
    EXPECT_THAT(Game::Node("UILastLoginLayer")->Children(), SizeIs(listed ? 1 : 0)) << number;
  }
}

}  // namespace
}  // namespace test
