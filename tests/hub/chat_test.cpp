/*
 * Checks how chat lines arrive, are shown and are sent. Answers are fed to the chat callback as
 * JSON arrays, and the tests read the log, the short line on the main page, the marquee and the
 * toasts. Most tests use a page whose requests are merely recorded; the one about roles plays
 * through real logins on two servers and two accounts, so its steps build on one another.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/edit_box.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;

class Chat : public testing::Test {
 protected:
  Chat() {
    game.OpenHeldMainPage();
    game.Sent();
  }

  void Receive(int channel, std::string_view text) {
    // The list becomes the JSON array of success, channel, speaker and text. The dump escapes the
    // text, so it may hold quotes or braces.
    game.Do("call UIChatCallBack " + nlohmann::json{1, channel, "甲", text}.dump());
  }
  void Open() { game.Do("tap UIItemMenuChatBtnClick\nwait 0.3"); }
  // Finds the first label in view with exactly this text, so the channel mark gives the oldest
  // line on show. When there is none, the failure is recorded and an empty box lets the test run
  // on.
  static engine::Rect LineBox(std::string_view text) {
    for (const auto& label : playtest::Showing<engine::Label>()) {
      if (label->Text() == text) return label->ScreenBox();
    }
    ADD_FAILURE() << "no line " << text;
    return {};
  }

  Game game;
};

TEST_F(Chat, TheLogOpensOnTheFiveNewestLinesAndScrollsBackToItsFirst) {
  // Seven lines for a log that opens on five: 1 and 2 are left out, and the main page shows just
  // the newest.
  for (int line = 1; line <= 7; ++line) Receive(8, std::to_string(line));
  EXPECT_EQ(Game::Text("UIChatShowLayer"), "[世界]甲:7");
  Open();
  // Channel 42 has no name and shows empty brackets. The text looks like format placeholders and
  // has to come through unchanged.
  Receive(42, "{}%s");
  EXPECT_EQ(Game::Text("UIChatNode"), "[世界] 甲:3[世界] 甲:4[世界] 甲:5[世界] 甲:6[世界] 甲:7[] 甲:{}%s");

  const engine::Rect log = Game::Node("UIChatScrollViewLayer")->ScreenBox();
  // Heights grow upwards, so this compares the lower edges: the newest line sits at the bottom,
  // and the oldest has been pushed out above the top.
  EXPECT_NEAR(LineBox("{}%s").y, log.y, 1);
  EXPECT_GT(LineBox("[世界]").y, log.y + log.height);
  game.Do("drag 400 380 400 120\nwait 2");
  const engine::Rect first = LineBox("[世界]");
  // Scrolled back, the log stops with its first line flush with the upper edge.
  EXPECT_NEAR(first.y + first.height, log.y + log.height, 1);
}

TEST_F(Chat, OnlySystemTipsReachTheMarqueeAndAFailureOnlyToasts) {
  Receive(8, "你好");
  Receive(0, "开服");
  game.Do("wait 0.2\nexpect [系统提示]：开服\nexpect-no [世界]：");
  // A failed answer carries no line, so the main page keeps the last one.
  game.Do("call UIChatCallBack [0]\nwait 0.3\nexpect 失败");
  EXPECT_EQ(Game::Text("UIChatShowLayer"), "[系统提示]甲:开服");
}

// World lines and system tips are their server's, private lines their role's; each is kept for the run.
TEST(ChatOfRoles, EachRoleMeetsItsServersLinesAndItsOwnPrivateOnes) {
  Game game;
  // Opens the chat, reads it and closes it again, so it can be called whenever the main page is
  // free.
  const auto log = [&game] {
    game.Do("tap UIItemMenuChatBtnClick\nwait 0.3");
    std::string text = Game::Text("UIChatNode");
    game.Do("tap UIChatLCloseClick");
    return text;
  };
  // One line is really typed and sent; the private one, channel 5, and the system tip, channel 0,
  // are fed in as answers.
  game.Do(R"(run steps/new_player.play
             tap UISignInCloseClick
             tap UIItemMenuChatBtnClick
             type 1 江湖再见
             tap UIChatTalkToClick
             wait 0.3
             tap UIChatLCloseClick
             call UIChatCallBack [1, 5, "竹林醉客", "只给你看"]
             call UIChatCallBack [1, 0, "系统", "开服大吉"])");
  const std::string first = "[世界] 青衣客:江湖再见[私聊] 竹林醉客:只给你看[系统提示] 系统:开服大吉";
  EXPECT_EQ(log(), first);

  game.Do("run steps/to_second_server.play\ntap UISignInCloseClick");
  EXPECT_EQ(log(), "");

  // Back on the first server with the same role, all three lines return in their old order.
  game.Do("run steps/back_to_first_server.play\ntap UISignInCloseClick");
  EXPECT_EQ(log(), first);

  // Leaves for the login and registers another account, whose new role enters the same server.
  game.Do(R"(call ConnectEnterGameCallback [0]
             wait 0.5
             tap UISysNotesCloseClick
             tap UILoginMenuAccountBtnClick
             tap UIAccountLoginRegisterClick
             type 1 hermit
             type 2 peachblossom
             type 3 peachblossom
             tap UIAccountRegisterFinishBtnClick
             wait 0.5
             type 1 黑衣客
             tap CreatRoleClick
             wait 0.5
             tap UISignInCloseClick)");
  // The new role sees the world line and the tip, but not the private line meant for the first
  // role.
  EXPECT_EQ(log(), "[世界] 青衣客:江湖再见[系统提示] 系统:开服大吉");
}

TEST_F(Chat, TheBoxIsEmptiedOnlyByALineThatWasSent) {
  const auto repeated = [](std::size_t count) {
    return fmt::to_string(fmt::join(std::vector<std::string>(count, "侠"), ""));
  };
  const struct {
    std::string typed;
    // An empty list means that nothing may go out.
    std::vector<std::string> calls;
    bool stays;
  } cases[] = {
      {"", {}, true},
      {repeated(33), {fmt::format(R"(CSysNetSendChatMessage(8,"","{}"))", repeated(33))}, false},
      {"@qv startbot true", {"CSysStartBotMove(true)"}, true},
      {"@qv startbot false", {"CSysStartBotMove(false)"}, true},
      {"@qv addbot all", {"CSysCreateRobotForEachHero()"}, true},
      {" @qv addbot all", {R"(CSysNetSendChatMessage(8,""," @qv addbot all"))"}, false},
  };
  Open();
  const auto box = playtest::Showing<engine::EditBox>().at(0);
  for (const auto& [typed, calls, stays] : cases) {
    box->SetValue(typed);
    game.Do("tap UIChatTalkToClick");
    // The short prefix also catches the robot commands, which do not begin with CSysNet.
    EXPECT_EQ(game.Sent("CSys"), calls) << typed;
    EXPECT_EQ(box->Value(), stays ? typed : "");
  }
  // Sending alone adds nothing to the log; a line appears when its answer comes.
  game.Do("expect-no [世界]\ntap UIChatLCloseClick");
  EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UIGameScene"));
}

TEST_F(Chat, ALineTheBoxTookButTooLongToSendIsExplained) {
  const std::string line = fmt::to_string(fmt::join(std::vector<std::string>(34, "侠"), ""));
  Open();
  // The box accepts all 34 characters, so the refusal comes at sending, and the text stays for the
  // player to shorten.
  game.Do("type 1 " + line + "\ntap UIChatTalkToClick\nwait 0.1\nexpect 消息过长");
  EXPECT_THAT(game.Sent("CSysNet"), testing::IsEmpty());
  EXPECT_EQ(playtest::Showing<engine::EditBox>().at(0)->Value(), line);
}

}  // namespace
}  // namespace game
