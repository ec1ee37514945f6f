/*
 * Plays whole battles on the battle screen through the test harness, with tables small enough to
 * work the expected numbers out by hand. Start supplies the bag, the outcome and the enemies, and
 * EndBanner sets the replay going. The tests then move the clock with "wait" and compare the calls
 * that the game sent. Reading those calls also empties their log, so a check sees what came since
 * the last read.
 */
#include "battle/battle_screen.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kWon = CGBeginBattleStatusCodeSuccess;
constexpr auto kLost = CGBeginBattleStatusCodeFailed;
constexpr std::string_view kWinScreen = "ccbbattle/UIBattleWin";

// Hero 1 has effects, hero 2 names one that does not exist, and hero 3 has neither effects nor a model.
constexpr std::string_view kItems = R"([
  {"ID": 1, "Name": "剑客", "Lookface": "qingshuang", "Property": 1},
  {"ID": 2, "Name": "野猪", "Lookface": "yezhu", "Property": 2},
  {"ID": 3, "Name": "无形", "Lookface": "nobody", "Property": 2},
  {"ID": 10, "Name": "木剑", "Lookface": "weapon1", "Quality": 2, "Property": 10},
  {"ID": 11, "Name": "红玉", "Lookface": "gem_blood1", "Property": 11},
  {"ID": 12, "Name": "残片", "Lookface": "hat1", "Property": 99}])";
// An item's Property is the ID of a row here. Heroes 2 and 3 share row 2, and item 12 points at
// 99, which has no row.
constexpr std::string_view kAttributes = R"([
  {"ID": 1, "Blood": 100, "Attack": 30, "Speed": 9, "Fight": 500},
  {"ID": 2, "Blood": 60, "Attack": 5, "Speed": 1, "Fight": 70},
  {"ID": 10, "Blood": 20}, {"ID": 11, "Blood": 3}])";
// Location and BoomEffect choose the first digit of a cell, and a place is the second digit. Hero
// 1 at place 1 strikes from cell 41 with the effect in cell 51. For the enemies the first digit
// counts from the other end, so 5 becomes 1 and 3 stays 3.
constexpr std::string_view kEffects = R"([
  {"ID": 1, "Hero": 1, "Type": 2, "Effect": "fx_slash", "Location": 4, "BoomEffect": 5},
  {"ID": 2, "Hero": 1, "Type": 3, "Effect": "fx_over_fire", "Location": 3, "BoomEffect": 5},
  {"ID": 3, "Hero": 2, "Type": 3, "Effect": "fx_nothing", "Location": 4, "BoomEffect": 5}])";

// For a hero, Used is the place in the line-up. For what a hero wears it is that hero's ID, so
// place 2 makes the ID "102" that a sword can refer to.
BagUnit Hero(int item, int place) {
  return {.ID = std::to_string(100 + place),
          .ItemType = item,
          .Position = UnitKind::kHero,
          .Used = std::to_string(place)};
}

class Battle : public testing::Test {
 protected:
  // Leaves no screen open and an empty log, so that a test does not see calls from opening the
  // main page.
  Battle() {
    game.OpenHeldMainPage();
    SysClearScreen();
    game.Sent();
  }

  // The own side is read from the bag and the outcome from SetBattleResult, so both are set before
  // the screen is shown.
  static void Start(CGBeginBattleStatusCode outcome, const BagList& own, const BagList& enemies) {
    ParseBagJson(own);
    SetBattleResult(outcome);
    UISysBattleShow(enemies);
  }

  // Drops what showing the battle sent, then fires the banner's callback by hand, so that the next
  // read begins with the first attack.
  void EndBanner() {
    game.Sent();
    game.Do("call StartBattleCallback");
  }

  // Reads the cell's position from the live layout, so it can be used only while the battle screen
  // is open.
  static std::string ActionAt(std::string_view action, std::string_view cell) {
    const engine::Vec2 point = Game::Node(cell)->Position();
    return fmt::format(R"(CSysExecuteAction(null,"{}",{{"x":{},"y":{}}},0,"BattleRanderCallback"))", action,
                       point.x, point.y);
  }

  // Counts whole tenths, which lets two fights be compared exactly. It gives up at 60 seconds, a
  // value that fails the callers' limits.
  double SecondsUntilWin() {
    int tenths = 0;
    for (; tenths < 600 && !Game::Shown(kWinScreen); ++tenths) game.Do("wait 0.1");
    return tenths / 10.0;
  }

  // Declared before the game, because members are built in this order and the game takes its
  // options from the tables.
  test::Tables tables{{"Item", kItems}, {"Attribute", kAttributes}, {"BattleEffect", kEffects}};
  Game game{tables.Options()};
};

TEST_F(Battle, AUnitIsItsHeroWhatItWearsAndTheGemsInThat) {
  BagUnit hero = Hero(1, 2);
  hero.Gems = {11};
  hero.Itensify = 10;
  const BagUnit sword{.ID = "7",
                      .ItemType = 10,
                      .Position = UnitKind::kItem,
                      .Used = hero.ID,
                      .Itensify = 5,
                      .Gems = {11, 0, 11, 12, 404}};
  // Places 0 and 4 are outside the line-up, so those two heroes create no soldier.
  const BagList side{hero, sword, Hero(2, 0), Hero(2, 4)};
  Start(kWon, side, side);
  // 126 is 100 for the hero, 20 for the sword and 3 for each of its two gems 11. The gem set in
  // the hero itself adds nothing, nor do the 0, the item without an attribute row, the unknown 404
  // or the Itensify values.
  EXPECT_THAT(game.Sent("CSysCreateSoldier"), ElementsAre(EndsWith(R"(0,"剑客",126,126,"qingshuang"))"),
                                                          EndsWith(R"(1,"剑客",126,126,"qingshuang"))")));
}

TEST_F(Battle, AnAttackPlaysItsEffectAtTheFoeAndTheHitFollowsAsTheBlowLands) {
  // The second own hero is needed: a winner who stands alone would open with the finishing blow
  // instead of an ordinary attack.
  Start(kWon, {Hero(1, 1), Hero(2, 2)}, {Hero(2, 3)});
  EndBanner();
  EXPECT_THAT(game.Sent("CSysExecuteAction"), ElementsAre(ActionAt("attack", "postionlayer41")));
  ASSERT_THAT(Game::Node("postionlayer51")->Children(), SizeIs(1));
  EXPECT_EQ(Game::Node("postionlayer51")->Children()[0]->Scale().x, -1);

  // Brackets the moment of the blow: nothing is sent by 0.55 seconds, and the hit is there by
  // 0.65. The foe loses 30, hero 1's whole Attack, as the tables give no defence.
  game.Do("wait 0.55");
  EXPECT_THAT(game.Sent("CSys"), IsEmpty());
  game.Do("wait 0.1");
  EXPECT_THAT(game.Sent("CSys"), testing::IsSupersetOf<std::string>(
                                     {"CSysSetBlood(null,30,0)", ActionAt("hit", "postionlayer53")}));
  ASSERT_THAT(Game::Node("postionlayer53")->Children(), SizeIs(1));
  EXPECT_EQ(Game::Node("postionlayer53")->Children()[0]->Scale().x, 1);
  game.Do("expect -30\nwait 0.45");
  EXPECT_THAT(Game::Node("postionlayer51")->Children(), IsEmpty());
}

TEST_F(Battle, TheFinishingBlowCoversTheMiddleRowAndStrikesAllAtOnce) {
  // The battle is lost, so the lone enemy is the winner and its first attack is already the
  // finishing blow.
  Start(kLost, {Hero(2, 1), Hero(3, 2)}, {Hero(1, 3)});
  EndBanner();
  EXPECT_THAT(game.Sent("CSysExecuteAction"), ElementsAre(ActionAt("attack", "postionlayer33")));
  EXPECT_THAT(Game::Node("postionlayer12")->Children(), SizeIs(1));

  game.Do("wait 1\nexpect 绝杀");
  EXPECT_THAT(game.Sent("CSys"), IsEmpty());
  game.Do("wait 0.2\nexpect-no 绝杀");
  // Both own units lose their full 60 blood in the same step, while a single hit action plays at
  // the middle cell.
  EXPECT_THAT(game.Sent("CSys"),
              ElementsAre(HasSubstr("BattleRanderSingleCallback"), "CSysSetBlood(null,60,1)",
                          "CSysSetBlood(null,60,1)", ActionAt("hit", "postionlayer12")));
  game.Do("expect 无形\nwait 1.5\nexpect-no 无形\nexpect-no 野猪\nexpect 剑客");
  // Whatever moved the battle's node during the blow must have brought it back to the origin.
  EXPECT_EQ(Game::Node("UIBattleNode")->Position(), engine::Vec2{});
  EXPECT_EQ(Game::Text("UIBattlecombattipsTTF"), "500");
}

TEST_F(Battle, WithoutAnEffectTheAttackerStrikesWhereItStands) {
  for (const int hero : {2, 3}) {
    // A win screen left from the first pass would end SecondsUntilWin at once.
    SysClearScreen();
    Start(kWon, {Hero(hero, 1)}, {Hero(2, 1)});
    EndBanner();
    EXPECT_THAT(game.Sent("CSysExecuteAction"), ElementsAre(ActionAt("attack", "postionlayer11")));
    EXPECT_LT(SecondsUntilWin(), 3);
  }
}

TEST_F(Battle, TheSpeedButtonHalvesTheFightAndTheNextStartsSlowAgain) {
  const auto fight = [this](int presses) {
    SysClearScreen();
    Start(kWon, {Hero(1, 1), Hero(2, 2)}, {Hero(2, 1), Hero(2, 2)});
    for (int i = 0; i < presses; ++i) game.Do("tap UIBattleSpeedClick");
    EndBanner();
    return SecondsUntilWin();
  };
  // The fast fight comes first, so that the slow one proves the speed was reset. Two presses
  // cancel out, which gives exactly the slow time again.
  const double fast = fight(1);
  const double slow = fight(0);
  EXPECT_NEAR(slow / fast, 2, 0.1);
  EXPECT_EQ(fight(2), slow);
}

TEST_F(Battle, WhatASkippedBattleLeftRunningDoesNotDisturbTheNext) {
  for (const char* until_skip : {"wait 0.1", "wait 1.4"}) {
    Start(kWon, {Hero(1, 1)}, {Hero(2, 1)});
    game.Do(until_skip);
    game.Do("tap UIBattleSkipClick\ntap UIBattleWinFinishClick");
    game.Sent();
    Start(kLost, {Hero(1, 1)}, {Hero(2, 1), Hero(2, 2)});
    // The new battle's first attack falls between 1.15 and 1.45 seconds after its own start. A
    // timer left over from the skipped battle could show as an early or a second action.
    game.Do("wait 1.15");
    EXPECT_THAT(game.Sent("CSysExecuteAction"), IsEmpty());
    game.Do("wait 0.3");
    EXPECT_THAT(game.Sent("CSysExecuteAction"), SizeIs(1));

    game.Do("tap UIBattleSkipClick\nwait 3");
    EXPECT_THAT(game.Sent("CSysExecuteAction"), IsEmpty());
    // Two enemies with a Fight of 70 each, without the 70 of the battle before.
    EXPECT_EQ(Game::Text("UIBattlecombattipsTTF"), "140");
    game.Do("tap UIBattleLoseFinishClick");
    EXPECT_THAT(Game::Screens(), IsEmpty());
  }
}

TEST_F(Battle, AScreenClearEndsTheReplayAndItsTimer) {
  // Counted before the battle, because the main page may keep timers of its own.
  const int timers = Timers().Count();
  Start(kWon, {Hero(1, 1)}, {Hero(2, 1)});
  game.Do("wait 1.4");
  SysClearScreen();
  EXPECT_EQ(Timers().Count(), timers);
  // Callbacks that arrive after the clear must find nothing to go on with and open no screen.
  for (int i = 0; i < 5; ++i) game.Do("call BattleRanderCallback\ncall PlayerEffectCallBack [1]");
  EXPECT_THAT(Game::Screens(), IsEmpty());
}

TEST_F(Battle, TheWinScreenShowsThisBattlesAwardsAndNeverAnEarlierOnes) {
  const auto win = [this] {
    Start(kWon, {Hero(1, 1)}, {Hero(2, 1)});
    game.Do("tap UIBattleSkipClick");
    return Game::Text("UIBattleWinAwardGemTTF") + Game::Text("UIBattleWinAwardGoldTTF") +
           Game::Text("UIBattleWinAwardEggLayer");
  };
  // Amounts may come as numbers or as text. Key 3 holds an item ID: 10 is the sword, whose Quality
  // of 2 picks "level2.png".
  LogicSetBattleWinAward(
      DecodeAwardMap(native::GetContentTable(R"({"1":20,"2":"500","3":10,"6":9,"8":1})")).value());
  EXPECT_EQ(win(), "+20+500木剑");
  EXPECT_THAT(Game::Images("UIBattleWinAwardEggLayer"), ElementsAre("level2.png", "weapon1.png"));
  game.Do("tap UIBattleWinFinishClick");
  // No award was set since the last win, so the first battle's must have been used up.
  EXPECT_EQ(win(), "+0+0");
  game.Do("tap UIBattleWinFinishClick");
  // An item that the tables lack is shown neither as text nor as a picture.
  LogicSetBattleWinAward({{AwardKind::kItem, 404}});
  EXPECT_EQ(win(), "+0+0");
}

TEST_F(Battle, TheHeadBlockCapsItsBars) {
  game.Do(R"(stub CSysGetMySelfExp 900
             stub CSysGetMySelfMaxExp 300
             stub CSysGetMySelfPhysical 15
             stub CSysGetMySelfMaxPhysical 60)");
  // 900 of 300 would be three full bars and is held at 100 percent, while 15 of 60 gives a
  // quarter.
  Start(kWon, {}, {});
  EXPECT_THAT(Game::Text("UIHeadExpNode"), HasSubstr("100"));
  EXPECT_EQ(Game::Node("UIItemMenuHeadExpProgress")->Scale().x, 1);
  EXPECT_EQ(Game::Node("UIItemMenuHeadEngProgress")->Scale().x, 0.25F);
}

}  // namespace
}  // namespace game
