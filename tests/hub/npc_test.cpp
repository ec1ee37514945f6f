/*
 * Tests what the two NPCs, 1 the elder and 2 the smith, show and do as tasks are offered, accepted
 * and finished. The task list is delivered first; entering the scene then sends a marker for each
 * NPC, and a click on one opens its chat, from which a task leads on to the offer. The windows
 * work on the list that is current at the tap, so a new delivery in between changes what a tap
 * does.
 */
#include "hub/task_fixture.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kChat = "ccbtask/UITaskChat";
constexpr std::string_view kOffer = "ccbtask/UITaskChatAccept";

class Npcs : public test::TaskFixture {
 protected:
  // Entering the scene again makes the markers be sent anew, the elder's before the smith's; the
  // log is emptied first so that older ones don't count.
  void ExpectMarkers(std::string_view elder, std::string_view smith) {
    game.Sent();
    game.Do("call EnterSceneCallBack [1]");
    EXPECT_THAT(game.Sent("CSysSetNPCState"), ElementsAre(fmt::format(R"(CSysSetNPCState(1,"{}"))", elder),
                                                          fmt::format(R"(CSysSetNPCState(2,"{}"))", smith)));
  }
};

TEST_F(Npcs, AnOfferIsMarkedByHowItsLevelComparesWithThePlayers) {
  Deliver({});
  // The levels stand in pairs on both sides of each change of marker: 16 and 17, 23 and 24, 30 and
  // 31. The smith has no offer and keeps the plain marker throughout.
  for (const auto& [level, marker] : {std::pair{16, "tanhao_hong"},
                                      {17, "tanhao_huang"},
                                      {23, "tanhao_huang"},
                                      {24, "tanhao_lv"},
                                      {30, "tanhao_lv"},
                                      {31, "tanhao_hui"}}) {
    game.Do(fmt::format("stub CSysGetMySelfLevel {}", level));
    ExpectMarkers(marker, "tanhao_normal");
  }
}

TEST_F(Npcs, FinishedTasksOutrankThoseUnderWayWhichOutrankOffers) {
  Deliver({{kHunt}, {kGather}});
  ExpectMarkers("wenhao_hui", "tanhao_normal");
  // Three boars finish the hunt while the gathering is still under way, and the finished task
  // decides the marker.
  WinAgainst({kBoar, kBoar, kBoar});
  ExpectMarkers("wenhao_huang", "tanhao_normal");
}

TEST_F(Npcs, AnAcceptedTalkTaskBelongsToItsTarget) {
  Deliver({{kVisit}, {kLongTalk}});
  ExpectMarkers("tanhao_huang", "wenhao_hui");
  // The elder's chat leaves the visit out and reports no progress, since the talk has to take
  // place with the smith.
  game.Do("call Click_NpcCallBack [1]");
  EXPECT_THAT(Game::Text("Slots"), testing::Not(testing::HasSubstr("visit")));
  EXPECT_THAT(game.Sent(), IsEmpty());

  game.Do(
      "call Click_NpcCallBack [2]\nexpect visit(任务完成)\nexpect long talk(进行中。。。)\nexpect-no "
      "尚未开始");
  // One click counts for both talk tasks: it finishes the visit, but brings the long talk to 1 of
  // 2.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSynchronizeTask(103,1)", "CSysNetSynchronizeTask(106,1)"));
  ExpectMarkers("tanhao_huang", "wenhao_huang");
  game.Do("tap UITaskChatTextBoxClick1");
  EXPECT_FALSE(Game::Shown(kChat));
  EXPECT_EQ(Game::Text("UITaskListLayer"), "long talk(1/2)visit(完成)");
}

TEST_F(Npcs, TheOfferStaysUntilItIsAccepted) {
  Deliver({});
  // Neither an NPC without tasks nor an unknown number opens a chat.
  game.Do("call Click_NpcCallBack [2]\ncall Click_NpcCallBack [404]");
  EXPECT_FALSE(Game::Shown(kChat));
  game.Do(
      "call Click_NpcCallBack [1]\nexpect daily(尚未开始)\nexpect-no long talk\ntap UITaskChatTextBoxClick1");
  EXPECT_EQ(Game::Text("UITaskChatAcceptTitleTTF"), "Go.");
  // A refused acceptance leaves the offer open, which is why the same tap can send the request a
  // second time.
  game.Do("tap UITaskChatTextBoxClick\ncall UIAcceptTaskCallBack [0]\nexpect 失败");
  game.Do("tap UITaskChatTextBoxClick\ncall UIAcceptTaskCallBack [1]");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetAcceptTask(1)", "CSysNetAcceptTask(1)"));
  EXPECT_FALSE(Game::Shown(kOffer));
}

TEST_F(Npcs, AWindowWhoseTaskHasGoneJustCloses) {
  const auto before = Game::Screens();
  Deliver({});
  game.Do("call Click_NpcCallBack [1]");
  // Replaces the list while the chat still shows the old slots, so the tap meets a task that is no
  // longer on offer.
  Deliver({{kHunt, kDone}});
  game.Do("tap UITaskChatTextBoxClick1");
  EXPECT_EQ(Game::Screens(), before);

  game.Do("call Click_NpcCallBack [1]\ntap UITaskChatTextBoxClick1");
  // The same, one window later: the task goes while its offer is open, and accepting it sends
  // nothing.
  Deliver({{kGather, kDone}});
  game.Do("tap UITaskChatTextBoxClick");
  EXPECT_EQ(Game::Screens(), before);
  EXPECT_THAT(game.Sent(), IsEmpty());
}

}  // namespace
}  // namespace game
