// The friend panel, its popups, and helping a capture.
#include <fmt/format.h>

#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSpinner = "ccblogin/UINetLoading";
constexpr std::string_view kList = "UIFriendViewLayer";

// Holds six roles: 甲 and 乙 with State 1 are friends, 丙 and a role without a name have State 0 and
// sit under the Apply tab, and 丁 with State 2 and 戊 with no State show up in neither list. Each
// test starts with the panel slid out and an empty log of requests.
class Friends : public testing::Test {
 protected:
  Friends() {
    game.OpenHeldMainPage();
    game.Answer("RequestAllFriendCallBack", 1,
                R"([{"Name":"甲","ModelID":1,"State":1,"CatapultID":7}, {"Name":"乙","ModelID":99,"State":1},
                    {"Name":"丙","ModelID":1,"State":0}, {"ModelID":1,"State":0},
                    {"Name":"丁","State":2}, {"Name":"戊"}])");
    Slide();
    game.Sent();
  }

  // Works as a toggle, since it taps the same button whichever way the panel stands; the wait lets
  // the slide finish before anything is measured.
  void Slide() { game.Do("tap UIFriendChooseClick\nwait 1"); }
  // Rows are 125 points apart and counted from 1, so row 1 is touched at y 335 and row 2 at y 210.
  void TapRow(int row) { game.Do(fmt::format("touch 700 {}", 460 - 125 * row)); }
  // A hidden panel rests at x 800, so any x under 500 means that it has come out.
  static bool PanelOut() { return Game::Node("FriendPanel")->Position().x < 500; }
  static bool Selected(std::string_view tab) { return Game::Node(tab).As<engine::Button>()->Selected(); }

  // Must stay declared before game, which is built from its Options(). ModelID 1 finds the Item
  // row and 99 finds none, which brings in default.png; CatapultID 7 finds the FlipHero row with
  // the two prices.
  test::Tables tables{{"Item", R"([{"ID":1,"Lookface":"fangzhang","Quality":3}])"},
                      {"FlipHero", R"([{"ID":7,"Money":500,"Rmb_money":20}])"}};
  Game game{tables.Options()};
};

TEST_F(Friends, TheListIsSplitByStateAndOutlivesAFailedAnswer) {
  EXPECT_EQ(Game::Text(kList), "甲乙");
  EXPECT_THAT(Game::Images(kList),
              testing::IsSupersetOf({"level3.png", "fangzhang.png", "ResIcon/Bomb.png", "default.png"}));
  // Of the two friends listed, 甲 alone carries a CatapultID, so there is one bomb and not one for
  // each row.
  EXPECT_THAT(Game::Images(kList), testing::Contains("ResIcon/Bomb.png").Times(1));

  // A failed answer must not wipe the stored roles: the Apply tab, opened after it, still finds 丙
  // from the fixture's answer.
  game.Answer("RequestAllFriendCallBack", 0, "[]");
  game.Do("tap UIFriendApplyClick");
  EXPECT_EQ(Game::Text(kList), "丙");
  EXPECT_TRUE(Selected("UIFriendApplyBtn"));
  EXPECT_FALSE(Selected("UIFriendMyfriendBtn"));

  // The code says success but the text breaks off, which empties the stored list. That becomes
  // visible with the refusal's answer, whose redraw finds no rows left.
  game.Answer("RequestAllFriendCallBack", 1, "[{");
  EXPECT_EQ(Game::Text(kList), "丙") << "only an action's answer redraws";
  game.Do("call UIFriendRefuseCallBack [1]\nexpect 暂时没有");
  EXPECT_EQ(Game::Text(kList), "");
}

TEST_F(Friends, NearbyAndSearchKeepTheOldRowsUntilTheirAnswers) {
  game.Do("tap UIFriendAroundClick");
  EXPECT_EQ(Game::Text(kList), "甲乙");
  game.Answer("FindNearbyCallBack", 1, R"([{"Name":"己"}])");
  // The second tap finds the stored answer and asks for nothing: the log below covers both taps
  // and holds a single request.
  game.Do("tap UIFriendAroundClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetFindNearby()"));
  EXPECT_EQ(Game::Text(kList), "己");
  // The code outweighs the body here: a 0 clears the list even though the same row comes with it.
  game.Answer("FindNearbyCallBack", 0, R"([{"Name":"己"}])");
  EXPECT_EQ(Game::Text(kList), "");

  // The first tap on search comes with an empty field and sends nothing. The ten characters typed
  // are then cut to eight, and the braces and %s must reach the request and the row unchanged, not
  // be taken for a format.
  game.Do(
      "tap UIFriendSearchClick\ntap UIFriendSub4SearchClick\ntype 1 {}%s456789\ntap UIFriendSub4SearchClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetSearchFriends("{}%s4567"))"));
  game.Answer("SearchRoleCallBack", 1, R"({"Name":"{}%s"})");
  // An error code with no body shows its message and keeps the row found before, while a success
  // whose body can't be read clears it.
  game.Answer("SearchRoleCallBack", 18, "");
  game.Do("wait 0.3\nexpect 好友不在线");
  EXPECT_EQ(Game::Text(kList), "{}%s");
  game.Answer("SearchRoleCallBack", 1, "{");
  EXPECT_EQ(Game::Text(kList), "");
}

TEST_F(Friends, PopupsAskAboutTheTappedRoleAndCloseBeforeTheAnswer) {
  // The row is counted within its own tab, so 2 under Myfriend is 乙 and 1 under Apply is 丙.
  const struct {
    std::string_view tab;
    int row;
    std::string_view taps;
    std::string request;
    std::string_view answer;
  } cases[] = {
      {"Myfriend", 2, "tap UIFriendSub1DeleteClick\ntap UIFriendSub5ConfirmClick",
       R"(CSysNetRemoveFriend("乙"))", "UIFriendRemoveFriendCallBack"},
      {"Apply", 1, "tap UIFriendSub3AcceptClick", R"(CSysNetConfirmAddFriend("丙"))",
       "UIFriendConfirmFriendCallBack"},
      {"Apply", 1, "tap UIFriendSub3RefuseClick", R"(CSysNetRefuseFriendRequest("丙"))",
       "UIFriendRefuseCallBack"},
  };
  for (const auto& [tab, row, taps, request, answer] : cases) {
    game.Do(fmt::format("tap UIFriend{}Click", tab));
    TapRow(row);
    game.Do(taps);
    EXPECT_THAT(game.Sent(), ElementsAre(request));
    // The popup is already gone while the request is under way, leaving the spinner alone above
    // the page.
    EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UIGameScene", kSpinner));
    // Code 17 must bring its message and take the spinner down for all three callbacks. The long
    // wait at the end gives the message time to go, as the next round expects an exact list of
    // screens.
    game.Do(fmt::format("call {} [17]\nwait 0.3\nexpect 添加的好友不在线\nwait 3", answer));
    EXPECT_FALSE(Game::Shown(kSpinner));
  }

  // The last case left the Apply tab open, where row 2 is the role without a name. Accepting it
  // closes the popup but sends no request.
  TapRow(2);
  game.Do("tap UIFriendSub3AcceptClick");
  EXPECT_THAT(game.Sent(), IsEmpty()) << "a role without a name";
  EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UIGameScene"));

  // Closing the search popup leaves the search tab chosen with the old rows still listed, so row 1
  // is 丙. On this tab the popup offers to add the role, and neither help nor removal can be
  // tapped.
  game.Do("tap UIFriendSearchClick\ntap UIFriendSub4CloseClick");
  TapRow(1);
  EXPECT_FALSE(game.Try("tap UIFriendSub1BombClick"));
  EXPECT_FALSE(game.Try("tap UIFriendSub1DeleteClick"));
  game.Do("tap UIFriendSub1AddClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetAddFriend("丙"))"));
}

TEST_F(Friends, HelpIsPaidEitherWayAndSlidesThePanelAway) {
  // The kind is what the request carries for the payment: 0 for gold, 1 for gems. Both prices, 500
  // and 20, stand in the popup before the choice is made.
  for (const auto& [kind, button] : {std::pair{0, "Gold"}, {1, "Gem"}}) {
    TapRow(1);
    game.Do(fmt::format(R"(tap UIFriendSub1BombClick
                           tap UIFriendSubBossBombDetermineClick
                           expect 花费500金币帮助好友进行谈英雄
                           expect 花费20钻石帮助好友进行谈英雄
                           tap UIFriendSubBossBomb{}Click
                           call HelpFriendBossCallBack [1]
                           wait 1)",
                        button));
    EXPECT_THAT(game.Sent(), ElementsAre(fmt::format(R"(CSysNetHelpFriendBoss("甲",{}))", kind)));
    EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UIGameScene"));
    EXPECT_FALSE(PanelOut());
    EXPECT_THAT(Game::Node(kList)->Children(), IsEmpty());
    // Help has slid the panel away and emptied its list, so it has to come out again for the next
    // round and for the part after the loop.
    Slide();
  }

  game.Answer("RequestAllFriendCallBack", 1, R"([{"Name":"甲","State":1,"CatapultID":8}])");
  // The answer alone doesn't redraw the rows; without this call the tap would still meet the old 甲
  // with CatapultID 7.
  game.Do("call UISysFriendRefresh");
  TapRow(1);
  game.Do("tap UIFriendSub1BombClick\ntap UIFriendSubBossBombDetermineClick");
  EXPECT_EQ(Game::Screens().back(), "ccbitem/UIFriendSubBossBomb") << "a capture without a row";
}

TEST_F(Friends, ThePanelOpensAgainAfterThePageWentMidSlide) {
  // The fixture left the panel out, so this puts it away first; the tap that follows starts it
  // outwards, and the page goes a quarter of a second into that slide.
  Slide();
  game.Do("tap UIFriendChooseClick\nwait 0.25\ncall QuitGameCallback");
  game.Answer("RequestAllFriendCallBack", 1, R"([{"Name":"庚","State":1}])");
  // These calls arrive while there is no page. They must pass without harm and leave no state that
  // stops the next page from opening its panel.
  game.Do("call UIFriendAddFriendCallBack [1]\ncall friendOut\ncall UISysFriendShow\ncall UISysFriendHide");
  game.OpenHeldMainPage();
  Slide();
  EXPECT_TRUE(PanelOut());
  EXPECT_EQ(Game::Text(kList), "庚");
}

TEST_F(Friends, AnInterruptedSlideLeavesNothingHalfWay) {
  // The menu's button cuts into the panel's way back after 0.1 s; the panel must still end exactly
  // at its resting place.
  game.Do("tap UIFriendChooseClick\nwait 0.1\ntap UIItemMenuStretchClick\nwait 1");
  EXPECT_EQ(Game::Node("FriendPanel")->Position().x, 800);
  // Two taps in a row must not cancel out: the panel ends fully out, with the menu row hidden.
  game.Do("tap UIFriendChooseClick\ntap UIFriendChooseClick\nwait 1");
  EXPECT_TRUE(PanelOut());
  EXPECT_FALSE(Game::Node("MenuRow")->Visible());
}

// The page and the lists that the run keeps are their role's: another role starts afresh, and asks for its
// own.
TEST(FriendsOfRoles, EachRoleOpensThePanelOnItsOwnPageAndLists) {
  Game game;
  // Drops earlier requests first, so that the check proves that opening the panel sends nothing by
  // itself.
  const auto open = [&game] {
    game.Sent();
    game.Do("tap UIFriendChooseClick\nwait 1");
    EXPECT_THAT(game.Sent(), IsEmpty());
  };
  game.Do("run steps/new_player.play\ntap UISignInCloseClick");
  open();
  game.Do(R"(tap UIFriendAroundClick
             wait 0.2
             tap UIFriendSearchClick
             type 1 竹林醉客
             tap UIFriendSub4SearchClick
             wait 0.2)");
  EXPECT_EQ(Game::Text(kList), "竹林醉客");

  game.Do("run steps/to_second_server.play\ntap UISignInCloseClick");
  open();
  EXPECT_EQ(Game::Text(kList), "");
  EXPECT_TRUE(Game::Node("UIFriendMyfriendBtn").As<engine::Button>()->Selected());
  // The first role has already asked for those nearby. A request here shows that its stored answer
  // isn't used for the second role.
  game.Do("tap UIFriendAroundClick\nwait 0.2");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetFindNearby()"));

  // Coming back brings the first role's search result and chosen tab again, with no new request,
  // as open() checks.
  game.Do("run steps/back_to_first_server.play\ntap UISignInCloseClick");
  open();
  EXPECT_EQ(Game::Text(kList), "竹林醉客");
  EXPECT_TRUE(Game::Node("UIFriendSearchBtn").As<engine::Button>()->Selected());
}

}  // namespace
}  // namespace game
