// One player, two roles in one run, on two servers or on one: each meets only its own, everywhere it looks.
#include <fmt/format.h>

#include <map>
#include <string>

#include "support/game.h"

namespace game {
namespace {

using test::Game;

// Filled into the first role's script at its one {}. It ends in a newline because the text right
// after the {} is "wait 0.3", which has to start a step of its own.
constexpr std::string_view kConfirm = "wait 0.2\ntap UIGameTipConfirmClick\n";

// What a role finds where the run keeps something for it, each read by opening its screen.
std::map<std::string, std::string> LookAround(Game& game) {
  // Each screen is opened from the main page and closed again before the next, so a new entry must
  // also return there. One map holds all answers, so a failed comparison shows which place leaked
  // rather than stopping at the first.
  std::map<std::string, std::string> seen;
  seen["task row"] = Game::Text("UITaskPromptTTF1");
  // A hidden strip counts as absent whatever text its layer may still hold, so visibility is read
  // first and the text only matters if the layer is showing.
  const bool counting = Game::Node("UIItemMenuOfflineLayer")->Visible();
  // Only the start of the text is compared, so whatever follows 00:59 may differ between two
  // looks. A strip that is showing but has moved on from 00:59 also gives "".
  seen["hang-up strip"] =
      counting && Game::Text("UIItemMenuOfflineLayer").starts_with("挂机00:59") ? "counting" : "";

  game.Do("tap UIItemMenuChatBtnClick\nwait 0.3");
  seen["chat"] = Game::Text("UIChatNode");
  game.Do("tap UIChatLCloseClick");

  // Sent hands over the calls gathered so far and starts afresh. Emptying it here makes the count
  // below cover only what opening the friend panel sends.
  game.Sent();
  game.Do("tap UIFriendChooseClick\nwait 1");
  seen["friend panel"] = Game::Text("UIFriendViewLayer");
  seen["friend requests on opening"] = fmt::format("{}", game.Sent().size());
  // The same button that opened the panel closes it.
  game.Do("tap UIFriendChooseClick\nwait 1");

  game.Do("tap UIItemMenuSystemHeroClick\ntap UIBagFosterClick\nwait 0.2");
  seen["unsaved roll"] = Game::Text("UIItemCurCultivate1TTF");
  game.Do("tap UIBagBagClick\nwait 0.2");
  // Try reports a failed step as false where Do would fail the test, so a missing text becomes an
  // answer to compare.
  seen["bag"] = game.Try("expect 行囊空空") ? "empty" : "stocked";
  game.Do("tap UIBagMenuCloseClick");

  game.Do("tap UIItemMenuActiveRewardClick\nwait 0.3");
  seen["day claimed"] = game.Try("expect 已领取") ? "yes" : "no";
  game.Do("tap UISignInCloseClick");

  game.Do("call SysCaptureBossShow");
  seen["captive"] = Game::Text("UIBossHeroNameTTF");
  game.Do("tap UIBossCloseClick");
  return seen;
}

// One way of getting from the first role to the second. The steps are a file under steps/, and the
// name becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
struct Route {
  std::string name;
  std::string steps;
  // What the second role finds of the first's: on one server, the world chat.
  std::string chat;
  // GoogleTest finds this by argument-dependent lookup and prints the name of the route, where it
  // would otherwise dump the struct's bytes.
  friend void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
};

class Roles : public testing::TestWithParam<Route> {};

// Three looks around: the first role after leaving its traces, the second role after the switch,
// and the first again after coming back.
TEST_P(Roles, TheSecondMeetsNothingOfTheFirstWhoFindsAllItsOwnAgain) {
  Game game;
  // Leaves a trace in each place that LookAround reads: a finished task, a started hang-up, a chat
  // line, a friend request, a roll that is not saved, a claimed day and another captive. A new
  // place in LookAround needs its step here, or the second role would have nothing to be kept
  // from. The text goes through fmt::format, so a literal brace in it would have to be doubled.
  game.Do(fmt::format(R"(run steps/new_player.play
                         tap UISignInGetClick
                         wait 0.3
                         tap SceneNpcClick 101
                         run steps/accept_from_npc.play
                         tap UITaskPromptClick 1
                         wait 4
                         tap UITaskChatCloseClick
                         tap UIItemMenuSystemSleepClick
                         tap UIOfflineGoldStartClick
                         wait 1.5
                         tap UIOfflineAwardCloseClick
                         tap UIItemMenuChatBtnClick
                         type 1 江湖再见
                         tap UIChatTalkToClick
                         wait 0.3
                         tap UIChatLCloseClick
                         tap UIFriendChooseClick
                         wait 1
                         tap UIFriendSearchClick
                         type 1 竹林醉客
                         tap UIFriendSub4SearchClick
                         wait 0.2
                         tap UIFriendChooseClick
                         wait 1
                         tap UIItemMenuSystemHeroClick
                         tap UIBagFosterClick
                         tap UIItemCultivateGoldCultureClick
                         {}wait 0.3
                         tap UIBagMenuCloseClick
                         call SysCaptureBossShow
                         tap UIBossNextClick
                         tap UIBossCloseClick)",
                      kConfirm));
  // Expected twice, before the switch and after the return, so LookAround must not alter what it
  // reads: a look that saved or cleared the roll of +32 would break the second comparison. Opening
  // the friend panel has to send nothing.
  const std::map<std::string, std::string> own{{"task row", "桃源有难(完成)"},
                                               {"hang-up strip", "counting"},
                                               {"chat", "[世界] 青衣客:江湖再见"},
                                               {"friend panel", "竹林醉客"},
                                               {"friend requests on opening", "0"},
                                               {"unsaved roll", "+32"},
                                               {"bag", "stocked"},
                                               {"day claimed", "yes"},
                                               {"captive", "凰羽公主"}};
  EXPECT_EQ(LookAround(game), own);

  // The second role arrives with the sign-in screen open, and it has to be closed before
  // LookAround can start from the main page.
  game.Do("run steps/" + GetParam().steps + "\ntap UISignInCloseClick");
  // The same task is back to acceptable, and the captive is 竹侠团团, since this role never tapped
  // UIBossNextClick as the first did to reach 凰羽公主. Only the chat depends on the route. The extra
  // parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(LookAround(game), (std::map<std::string, std::string>{{"task row", "桃源有难(可接)"},
                                                                  {"hang-up strip", ""},
                                                                  {"chat", GetParam().chat},
                                                                  {"friend panel", ""},
                                                                  {"friend requests on opening", "0"},
                                                                  {"unsaved roll", ""},
                                                                  {"bag", "empty"},
                                                                  {"day claimed", "no"},
                                                                  {"captive", "竹侠团团"}}));

  // Both routes return by the same steps, and the first role must find even its unsaved roll as it
  // left it.
  game.Do("run steps/back_to_first_server.play");
  EXPECT_EQ(LookAround(game), own);
}

// Heroes, tasks and timers are numbered within their role, so the second role's repeat the first's.
INSTANTIATE_TEST_SUITE_P(Two, Roles,
                         testing::Values(Route{"OnTwoServers", "to_second_server.play", ""},
                                         Route{"OnOneServer", "to_second_account.play",
                                               "[世界] 青衣客:江湖再见"}),
                         [](const auto& route) { return route.param.name; });

}  // namespace
}  // namespace game
