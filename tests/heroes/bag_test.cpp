/*
 * Drives the hero and bag screen with scripted taps and touches over a small set of made-up
 * tables. Goods enter as JSON through a stubbed getter and a callback, the tests then act as the
 * player and give the server's answers by hand, and they compare the recorded outgoing calls with
 * the texts and images in view. Reading the record also empties it, so an expected list covers
 * what happened since the last reading. Positions of slots come from the node tree, while hero
 * heads are touched at fixed points.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/features.h"
#include "core/globals.h"
#include "core/screen.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The values are the IDs of the Item rows below, from 1 for the monk to 9 for the rock, so a new
// row and its name must go in at the same place.
enum Item { kMonk = 1, kFox, kSword, kRing, kGreatSword, kEgg, kGem, kSoul, kRock };

// Rows are chained by number. A sword has Property 2, so Attribute 2 gives it Attack 12 and Fight
// 10; strengthening to level 5 finds Expense 55, and Shop 55 makes that 250 gold. The tables are
// static, so they outlive the games built from them.
const test::Tables& SmallTables() {
  static const test::Tables tables{
      {"Item", R"([
        {"ID":1,"Name":"和尚","Lookface":"fangzhang","Type":1,"Quality":3,"Property":1},
        {"ID":2,"Name":"狐仙","Lookface":"huxian","Type":1,"Quality":5,"Property":1},
        {"ID":3,"Name":"剑","Lookface":"weapon1","Type":2,"Sort":2,"Quality":1,"Property":2,"level":5},
        {"ID":4,"Name":"戒","Lookface":"ring2","Type":2,"Sort":3,"Quality":2,"Property":2},
        {"ID":5,"Name":"神剑","Lookface":"weapon6","Type":2,"Sort":2,"Quality":6,"Property":2,"level":6},
        {"ID":6,"Name":"蛋","Lookface":"egg1","Type":3,"Quality":2},
        {"ID":7,"Name":"红玉","Lookface":"gem_blood1","Type":4,"Quality":2,"Property":2},
        {"ID":8,"Name":"虎魂","Lookface":"soul_tiger1","Type":5,"Quality":3,"Property":2},
        {"ID":9,"Name":"铁","Lookface":"xuantie","Type":6,"Quality":1}])"},
      {"Attribute", R"([{"ID":1,"Blood":500,"Fight":100}, {"ID":2,"Attack":12,"Fight":10},
                        {"ID":30,"Blood":30,"Speed":5,"Fight":7}, {"ID":20,"Blood":20,"Speed":5}])"},
      {"Shop", R"([{"Id":55,"Number":250}, {"Id":61,"Number":80}])"},
      {"StrengthenExpense",
       R"([{"ID":1,"Type":2,"Level":5,"Expense":55}, {"ID":2,"Type":100,"Level":5,"Expense":61}])"}};
  return tables;
}

// One entry of the goods. Tests fill it by position, as in {10, kSword, 101} for id, item and
// location, so reordering the fields would silently change their meaning.
struct Unit {
  int id = 0;
  int item = 0;
  // Grid slots count from 101: location 116 is slot 16 of the first page.
  int location = 0;
  int amount = 1;
  // The ID of the hero who wears it, or 0 when it lies in the bag.
  int wearer = 0;
  // The strengthening of an equipment; for a hero, the Attribute row of his saved cultivation, as
  // with the monk's 30.
  int level = 0;
  int gem = 0;  // in socket 2
};

class Bag : public testing::Test {
 protected:
  Bag() {
    game.OpenHeldMainPage();
    // Level 5 lies between the sword, which needs 5, and the great sword, which needs 6.
    game.Do("stub CSysGetMySelfLevel 5");
  }

  // Replaces the whole goods list; what is not named again is gone. It may be called with the
  // screen open, and several tests then need an answer callback before the view follows.
  void Deliver(const std::vector<Unit>& units) {
    // An explicit array, since a default json value would be dumped as null when there are no
    // units.
    auto list = nlohmann::json::array();
    for (const Unit& unit : units) {
      list.push_back({{"ID", std::to_string(unit.id)},
                      {"ItemType", unit.item},
                      {"Position", unit.item == kMonk || unit.item == kFox ? 1 : 0},
                      {"Used", std::to_string(unit.wearer)},
                      {"Itensify", unit.level},
                      {"Location", unit.location},
                      {"Amount", unit.amount},
                      {"Gem2", unit.gem}});
    }
    // The stub has to be in place before the callback, which is the signal that new goods can be
    // fetched.
    game.StubText("CSysGetGoods", list.dump());
    game.Do("call RefreshBagJsonCallBack [1]");
  }

  void Open(const std::vector<Unit>& units) {
    Deliver(units);
    game.Do("tap UIItemMenuSystemHeroClick");
    // Drops the calls made while opening, so that the tests list just what they provoke.
    game.Sent();
  }

  // Of the first page in view.
  static Handle<Node> Slot(std::string_view list, int slot) {
    // Goes down through first children to the page in view, then by tag to the slot. All 16 slots
    // of a page have a node even when empty; a number beyond them gives an empty handle, which
    // must not be passed on to TapSlot.
    const auto& cell = Game::Node(list)->Children()[0]->Children()[0]->Children()[0];
    return cell->ChildByTag(1)->ChildByTag(99)->ChildByTag(slot);
  }
  void Touch(engine::Vec2 point) { game.Do(fmt::format("touch {} {}\nwait 0.2", point.x, point.y)); }
  void TapSlot(std::string_view list, int slot) { Touch(Slot(list, slot)->ScreenBox().Centre()); }
  // Heads stand 80 apart, counted from 0: the first at x 130, the second at 210.
  void TapHero(int index) { Touch({130 + 80 * static_cast<float>(index), 60}); }
  // A drag of 300 to the left turns one page, and the wait lets the movement come to rest before
  // slots are looked up.
  void TurnPage() { game.Do("drag 770 250 470 250\nwait 1.5"); }

  static constexpr std::string_view kGrid = "UIItemBag1ShowLayer";
  static constexpr std::string_view kSouls = "UIItemBagMohunGridLayer";
  Game game{SmallTables().Options()};
};

TEST_F(Bag, TheGridPlacesItemsByLocationAndKeepsItsPage) {
  // With 16 slots a page, 101 and 116 are the first and last of page 1, and 133 is the first of
  // page 3. Location 100 lies just below the first slot.
  Open({{1, kMonk}, {10, kSword, 101}, {11, kEgg, 116, 3}, {12, kRing, 133}, {13, kRock, 100}});
  EXPECT_EQ(Slot(kGrid, 16).As<Sprite>()->Image(), "level2.png");
  EXPECT_FALSE(Slot(kGrid, 17));
  // The egg's amount is the sole number shown: units with an amount of 1 carry none.
  EXPECT_EQ(Game::Text(kGrid), "3");

  TurnPage();
  // Page 2 covers 117 to 132, where nothing lies, so it has bare slot frames.
  EXPECT_THAT(Game::Images(kGrid), testing::Each("slot.png"));
  TurnPage();
  // The Hero and Foster tabs and the rebuilding after a sort keep page 3, whereas going through
  // Inlay below starts again at page 1.
  game.Do("tap UIBagHeroClick\ntap UIBagFosterClick\ncall BagSortCallBack [1]\nexpect 3/3");
  EXPECT_THAT(Game::Images(kGrid), Contains("ring2.png"));
  game.Do("tap UIBagInlayClick\ntap UIBagBagClick\nexpect 1/3");

  // Stands on page 2 when the goods shrink to a single page. The rebuilt grid must fall back to
  // page 1 instead of keeping a page that no longer exists.
  TurnPage();
  Deliver({{1, kMonk}, {12, kRing, 101}});
  game.Do("call BagSortCallBack [1]\nexpect 1/1");
  EXPECT_THAT(Game::Images(kGrid), Contains("ring2.png"));
}

TEST_F(Bag, EachItemTypeOpensItsPopup) {
  // Item 999 has no row in the table, yet it takes up slot 4 and must open a popup.
  Open({{1, kMonk}, {10, kEgg, 101}, {11, kSoul, 102}, {12, kGem, 103}, {13, 999, 104}});
  // Slot 5 is empty, so the bag stays the topmost screen.
  TapSlot(kGrid, 5);
  EXPECT_EQ(Game::Screens().back(), "ccbbag/UIBag");
  TapSlot(kGrid, 1);
  // The answer 4 stands for a full bag and is told in words.
  game.Do("tap UIItemHeroEggUseClick\ncall UIItemUseCallBack [4]\nexpect 您的背包已满");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetUseItem("10"))"));
  // The soul and the unknown item share the egg's popup, but its use button cannot be tapped.
  for (const int unusable : {2, 4}) {
    TapSlot(kGrid, unusable);
    EXPECT_FALSE(game.Try("tap UIItemHeroEggUseClick"));
    game.Do("tap UIItemHeroEggCloseClick");
  }
  // A gem's popup leads to the Inlay tab, seen by that tab's button being selected.
  TapSlot(kGrid, 3);
  game.Do("tap UIItemShopInlayClick");
  EXPECT_TRUE(Game::Node("UIBagInlayBtn").As<Button>()->Selected());
}

TEST_F(Bag, PuttingOnChecksTheLevelAndNamesWhatItReplaces) {
  // Sword 9 has location 0 and wearer 2: the fox wears it already, while the monk has no weapon.
  Open({{1, kMonk}, {2, kFox}, {9, kSword, 0, 1, 2}, {10, kSword, 101}, {11, kGreatSword, 102}});
  TapSlot(kGrid, 2);
  // The great sword needs level 6 and the player has 5, so the request is stopped before anything
  // is sent.
  game.Do("tap UIItemEquipUpClick\nexpect 等级不够！");
  // Both requests are refused with 0, so sword 10 stays in slot 1 and can be tried on the second
  // hero too. The third argument is what it replaces: a bare 0 for the monk, "9" for the fox.
  for (const int hero : {0, 1}) {
    TapHero(hero);
    TapSlot(kGrid, 1);
    game.Do("tap UIItemEquipUpClick\ncall UIEquipPutOnCallBack [0]");
  }
  // The fox's second place is empty; tapping it must not get in the way of the tap on the first.
  game.Do("tap UIItemRoleattributeWeapon2Click\ntap UIItemRoleattributeWeapon1Click\nwait 0.2");
  game.Do("tap UIItemEquipDownClick\ncall UIEquipPutOffCallBack [0]");
  EXPECT_THAT(game.Sent(),
              ElementsAre(R"(CSysNetPutOnEquipment("1","10",0))", R"(CSysNetPutOnEquipment("2","10","9"))",
                          R"(CSysNetGetOffEquipment("2","9"))"));

  // The fox has 100 from Attribute 1 and 10 from the sword he still wears, because taking it off
  // was refused as well.
  EXPECT_EQ(Game::Text("UIItemRoleattributeFightTTF2"), "110");
  TapHero(0);
  EXPECT_THAT(Game::Node("UIItemRoleattributeWeapon1Btn")->Children(), IsEmpty());
}

TEST_F(Bag, StrengtheningSendsThePresentLevelAtTheNextLevelsPrice) {
  // The sword goes from 4 to 5, so the price is looked up for level 5, while the request carries
  // the present level 4.
  Open({{1, kMonk}, {.id = 10, .item = kSword, .location = 101, .level = 4}, {11, kRing, 102}});
  TapSlot(kGrid, 1);
  game.Do("tap UIItemEquipmentStrengthenClick\nexpect 花费250金币进行强化\ntap UIGameTipConfirmClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetStrengthen("10",2,4))"));
  // The new goods come before the answer, since the popup reads the level it announces from them.
  Deliver({{1, kMonk}, {.id = 10, .item = kSword, .location = 101, .level = 5}, {11, kRing, 102}});
  game.Do("call UIStrengthenCallBack [1]\nexpect 剑强化到5级\nexpect 剑(Lv.5)\nexpect 普攻：12");
  EXPECT_FALSE(game.Try("tap UIItemEquipmentStrengthenClick"));

  // Opening the popup afresh checks that the button is barred there too, and not just in the popup
  // that saw the answer.
  game.Do("tap UIItemEquipmentCloseClick\nwait 3");
  TapSlot(kGrid, 1);
  EXPECT_FALSE(game.Try("tap UIItemEquipmentStrengthenClick")) << "at the player's level";
  game.Do("tap UIItemEquipmentCloseClick");
  TapSlot(kGrid, 2);
  // The ring is at level 0 and no expense row exists for level 1. Its button can be tapped, but it
  // gives a message and no question about a price.
  game.Do("tap UIItemEquipmentStrengthenClick\nexpect 强化达到等级上限");
  EXPECT_FALSE(Game::Shown("ccbbag/UIGameTips"));
}

TEST_F(Bag, AnItemPopupLeavesOnlyTheGridWithinReach) {
  Open({{1, kMonk}, {10, kSword, 101}, {11, kEgg, 113}});
  TapSlot(kGrid, 1);
  for (const std::string covered : {"UIBagMenuCloseClick", "UIBagInlayClick", "UIItemBag1MenuSortoutClick"}) {
    EXPECT_FALSE(game.Try("tap " + covered)) << covered;
  }
  // The tap reaches the grid past the open popup and replaces the sword's popup with the egg's.
  TapSlot(kGrid, 13);
  EXPECT_FALSE(Game::Shown("ccbitem/UIItemEquip"));
  EXPECT_EQ(Game::Text("UIItemHeroEggNameTTF"), "蛋");
}

TEST_F(Bag, ARollAndItsSaveBelongToTheHeroOfTheRequest) {
  // The monk's saved cultivation is row 30. The price comes from the row of Type 100 at the
  // player's level 5: Expense 61, and Shop 61 costs 80.
  Open({{.id = 1, .item = kMonk, .level = 30}, {2, kFox}});
  game.Do("tap UIBagFosterClick\ntap UIItemCultivateGoldCultureClick\nexpect 花费80金币进行培养");
  game.Do("tap UIGameTipConfirmClick\nwait 31");
  TapHero(1);
  // The answer arrives with the fox in view, but the monk asked for it. The fox shows no result,
  // and his save button sends nothing.
  game.Do("call UICultivateCallBack [1, 20]\ntap UIItemCultivateSaveClick");
  EXPECT_EQ(Game::Text("UIItemPreCultivate1TTF"), "0");
  EXPECT_EQ(Game::Text("UIItemCurCultivate1TTF"), "");

  // The monk's unsaved roll outlives the closed screen. Row 20 against his row 30 gives Blood 20 -
  // 30 = -10 and Speed 5 - 5 = +0.
  game.Do("tap UIBagMenuCloseClick\ntap UIItemMenuSystemHeroClick\ntap UIBagFosterClick");
  EXPECT_EQ(Game::Text("UIItemCurCultivate1TTF"), "-10");
  EXPECT_EQ(Game::Text("UIItemCurCultivate2TTF"), "+0");
  game.Do("tap UIItemCultivateSaveClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetCultivate(61,"1"))", R"(CSysNetCultivateConfirm(20,"1"))"));

  TapHero(1);
  // The roll is shown for the fox, who has no saved row, so Blood 30 reads +30. The confirmation
  // answers the monk's save and must leave the fox's roll alone.
  game.Do("call UICultivateCallBack [1, 30]\ncall UICultivateConfirmCallBack [1]");
  EXPECT_EQ(Game::Text("UIItemCurCultivate1TTF"), "+30");
  // After giving up, the fox has nothing to save, and the monk's roll was used up by its
  // confirmation.
  game.Do("tap UIItemCultivateGiveupClick\ntap UIItemCultivateSaveClick");
  TapHero(0);
  game.Do("tap UIItemCultivateSaveClick");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

TEST_F(Bag, ARollLostWithTheConnectionDoesNotTakeTheNextAnswer) {
  const std::string roll = "tap UIItemCultivateGoldCultureClick\ntap UIGameTipConfirmClick\n";
  Open({{1, kMonk}, {2, kFox}});
  // The monk's roll is never answered. Entering the game again must forget it, or the fox's answer
  // below would be credited to the monk.
  game.Do("tap UIBagFosterClick\n" + roll + "call ConnectEnterGameCallback [1]\nwait 1");
  game.Do("tap UIItemMenuSystemHeroClick\ntap UIBagFosterClick");
  TapHero(1);
  game.Do(roll + "call UICultivateCallBack [1, 30]");
  EXPECT_EQ(Game::Text("UIItemCurCultivate1TTF"), "+30");
}

TEST_F(Bag, AChosenGemWaitsForAnEquipmentAndIsUsedUpByAsking) {
  Open({{1, kMonk}, {.id = 10, .item = kSword, .wearer = 1, .gem = kGem}, {11, kGem, 101}});
  // Leaves a gem chosen and waiting for a socket; it must be called with the Inlay tab open.
  const auto choose_gem = [&] {
    TapSlot("UIInlayDiamondLayer", 1);
    game.Do("tap UIItemEquipInsetClick\nexpect 请选择位置！");
  };
  game.Do("tap UIBagInlayClick");
  choose_gem();
  // No equipment is chosen yet, so the socket asks nothing and the gem stays chosen, even through
  // a change of tabs.
  game.Do("tap UIItemIayDiamond1Click\nexpect-no 是否\ntap UIBagBagClick\ntap UIBagInlayClick");
  TapSlot("UIInlayEquipLayer", 1);
  // The sword and the gem in its socket 2 both use Attribute 2, so 10 + 10.
  EXPECT_EQ(Game::Text("UIItemIayFightTTF2"), "20");
  // Cancelling uses up the choice as well: the second tap on the socket no longer asks.
  game.Do("tap UIItemIayDiamond1Click\nexpect 是否镶嵌该宝石？\ntap UIGameTipCancleClick");
  game.Do("tap UIItemIayDiamond1Click\nexpect-no 是否");
  choose_gem();
  // Socket 2 is taken, so the question warns that the old gem will be destroyed. The request names
  // equipment, gem and socket.
  game.Do("tap UIItemIayDiamond2Click\nexpect 覆盖镶嵌会摧毁原有宝石\ntap UIGameTipConfirmClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetMosaic("10","11",2))"));

  EXPECT_TRUE(Game::Node("UIItemIayShow2")->Visible());
  // The sword vanishes from the goods while it is on view, so the answer has to clear its picture
  // and sockets.
  Deliver({{1, kMonk}});
  game.Do("call UIInlayCallBack [1]");
  EXPECT_FALSE(Game::Node("UIItemIayShow2")->Visible());
  EXPECT_THAT(Game::Images("UIItemIayEquip"), Not(Contains("weapon1.png")));
}

TEST_F(Bag, TheTwentiethSoulGoesToTheHeroTappedLast) {
  std::vector<Unit> units{{1, kMonk}, {.id = 2, .item = kFox, .gem = kSoul}};
  // IDs and locations run together from 101 to 121: 21 souls, one more than a page of this grid
  // holds, and slot 20 has ID 120.
  for (int i = 1; i <= 21; ++i) units.push_back({100 + i, kSoul, 100 + i});
  Open(units);
  game.Do("tap UIBagMuhonClick\nexpect 1/2");
  TapSlot(kSouls, 20);
  game.Do("tap UIItemEquipInsetClick");
  // The soul was chosen with the monk in view; the hero at the time of the socket tap is the one
  // who gets it.
  TapHero(1);
  game.Do("tap UIItemMuhonDiamond2Click\nexpect 是否用该武魂替换[虎魂]\ntap UIGameTipConfirmClick");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetSoulMosaicHero("2","120",2))"));

  game.Do("call UIMuhonCombineCallBack [11]\ntap UIItemMuhonClick\nwait 0.2");
  // Attribute 1 gives no Attack, so the 12 comes from the soul in the fox's socket.
  EXPECT_EQ(Game::Text("UIItemHeroPhysicsAtkTTF"), "12");
  EXPECT_FALSE(game.Try("tap UIItemHeroSellClick"));
}

TEST_F(Bag, AnswersAreHarmlessOnEveryTabAndAfterAScreenClear) {
  // Gives a success to every listed callback with 77 as its value, a number that has no Attribute
  // row.
  const auto answer_all = [&] {
    for (const char* answer :
         {"BagSortCallBack", "UIEquipPutOnCallBack", "UIEquipPutOffCallBack", "UIEquipSellCallBack",
          "UIStrengthenCallBack", "UIItemUseCallBack", "UICultivateCallBack", "UICultivateConfirmCallBack",
          "UIInlayCallBack", "UIMuhonCombineCallBack"}) {
      game.Do(fmt::format("call {} [1, 77]", answer));
    }
  };
  // There is no hero at all, so the tabs open without one, and putting on the sword asks for a
  // hero first.
  Open({{10, kSword, 101}});
  // Bag comes last because the slots are tapped in its grid next.
  for (const char* tab : {"Hero", "Foster", "Muhon", "Inlay", "Bag"}) {
    game.Do(fmt::format("tap UIBag{}Click", tab));
    answer_all();
  }
  TapSlot(kGrid, 1);
  game.Do("tap UIItemEquipUpClick\nexpect 请选择英雄");
  // Leaves a popup open, so the clearing takes it away together with the bag; the answers must not
  // bring up a screen again.
  TapSlot(kGrid, 1);
  SysClearScreen();
  answer_all();
  EXPECT_THAT(Game::Screens(), IsEmpty());

  // Unreadable goods must leave the earlier ones in force, so the sword is still there when the
  // bag opens.
  game.StubText("CSysGetGoods", "[{");
  game.Do("call RefreshBagJsonCallBack [1]");
  SysBagShow();
  EXPECT_THAT(Game::Images(kGrid), Contains("weapon1.png"));
}

}  // namespace
}  // namespace game
