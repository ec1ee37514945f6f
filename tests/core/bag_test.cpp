/*
 * Checks how a bag list from the server is sorted into the global collections, and how power and
 * attribute totals are then added up from the tables. The fixture loads small tables, starts a
 * game on them and parses one bag, so the tests read globals such as gBagHero and gBagEquip rather
 * than values handed to them.
 */
#include "core/bag.h"

#include "core/power.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// The worn sword stands before its wearer, and item 703 is worn by nobody we know.
constexpr std::string_view kBag = R"([
  {"ID":"701","ItemType":20,"Position":0,"Used":"501","Itensify":3,"Amount":1,"Gem1":"0","Gem2":"40"},
  {"ID":"501","ItemType":10,"Position":1,"Used":"2","Itensify":90,"Amount":1,"Gem5":40},
  {"ID":"702","ItemType":20,"Position":0,"Used":"0","Amount":"3"},
  {"ID":"1000","ItemType":20,"Position":0,"Used":"0","Amount":2},
  {"ID":"703","ItemType":999,"Position":0,"Used":"509","Amount":1},
  {"ID":"704","ItemType":20,"Position":2,"Used":"0","Amount":1}])";

// value() throws when the list cannot be decoded, so a slip in a test's JSON cannot pass for an
// empty bag.
BagList List(std::string_view json) { return DecodeBagList(native::GetContentTable(json)).value(); }

class Bag : public testing::Test {
 protected:
  // Members are built before this body runs, so the tables and the game are in place when the bag
  // is parsed.
  Bag() { ParseBagJson(List(kBag)); }

  // The Fight values are distinct powers of ten, so the digits of a sum show which parts went into
  // it and how often.
  test::Tables tables{
      {"Item", R"([{"ID":10,"Type":1,"Property":1}, {"ID":20,"Type":2,"Sort":2,"Property":2},
                   {"ID":40,"Type":4,"Property":4}])"},
      {"Attribute", R"([{"ID":1,"Blood":100,"Speed":-5,"Fight":1}, {"ID":2,"Attack":20,"Fight":10},
                        {"ID":4,"Attack":4,"Fight":100}, {"ID":33,"Attack":3,"Fight":1000},
                        {"ID":90,"Blood":9,"Fight":-10000}])"},
      {"StrengthenExpense", R"([{"ID":1,"Type":2,"Level":3,"Expense":33}])"},
      {"BattleArray", R"([{"ID":1,"Blood":0,"Speed":15,"Fight":9}, {"ID":2,"Blood":0,"Fight":9}])"}};
  test::Game game{tables.Options()};
};

// Bag 702 and 1000 hold 3 + 2 = 5 of item 20; the worn 701 is not counted, and 704, at position 2,
// lands in neither map. Keys come out in number order, 1000 after 703.
TEST_F(Bag, UnitsAreSortedIntoHeroesItemsAndGoods) {
  EXPECT_THAT(gBagHero.at("501").equips, ElementsAre("701"));
  EXPECT_THAT(gBagEquip, ElementsAre(Key("701"), Key("702"), Key("703"), Key("1000")));
  EXPECT_EQ(gBagEquip.at("703").owner, "509");
  EXPECT_THAT(gBagGoods, ElementsAre(Key("702"), Key("1000")));
  EXPECT_THAT(SysGetUppedHeros(), ElementsAre(Pair("2", "501")));
  EXPECT_EQ(SysGetItemNum(20), 5);
  EXPECT_EQ(SysGetHeroCurEquip("501", gItemSort::WEAPON), "701");
  EXPECT_EQ(SysGetHeroCurEquip("501", gItemSort::HAT), std::nullopt);
}

TEST_F(Bag, AnEnemyListLeavesThePlayersBagAlone) {
  const Collections enemy = ParseFightTable(List(R"([{"ID":"1","ItemType":10,"Position":1,"Used":"1"}])"));
  EXPECT_THAT(enemy.heroes, ElementsAre(Key("1")));
  EXPECT_THAT(gBagHero, ElementsAre(Key("501")));
}

// Sword 701 gives 10 of its own, 100 from gem 40 and 1000 from strengthening level 3, which leads
// to attribute 33. Its hero adds 1, another gem's 100 and the -10000 of attribute 90. That makes
// -8789, yet the player's total comes out as 1. Item 703 has no table row and counts 0.
TEST_F(Bag, PowerCountsEveryPartAndNegativesToo) {
  EXPECT_EQ(SysGetEquipTotalFight("701"), 1110);
  EXPECT_EQ(SysGetHeroTotalFight("501"), 1211 - 10000);
  EXPECT_EQ(SysGetTotalFight(), 1);
  EXPECT_EQ(SysGetEquipTotalFight("703"), 0);
  EXPECT_EQ(SysGetEquipTotalFight("missing"), 0);
}

// Blood is 100 + 9 and Attack 20 + 4 + 3 + 4. The -10000 is skipped here, unlike in the power
// above, and a column with nothing positive stays empty instead of 0.
TEST_F(Bag, AttributeSumsLeaveNegativeColumnsOut) {
  const AttrSet hero = SysGetHeroTotalAttr("501");
  EXPECT_EQ(hero[Attr::Blood], 109);
  EXPECT_EQ(hero[Attr::Attack], 31);
  EXPECT_EQ(hero[Attr::Fight], 1211);
  EXPECT_EQ(hero[Attr::Speed], std::nullopt);
}

// Formation 1 passes over its zero Blood and gives Speed. Formation 2 has Fight alone, which is no
// bonus, and 3 has no row.
TEST_F(Bag, AFormationsBonusIsItsPositiveAttribute) {
  EXPECT_THAT(SysGetFormationAttrInfo(1), testing::Optional(testing::FieldsAre("速度", 15)));
  EXPECT_FALSE(SysGetFormationAttrInfo(2));
  EXPECT_FALSE(SysGetFormationAttrInfo(3));
}

}  // namespace
}  // namespace game
