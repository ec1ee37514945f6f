/*
 * Tests what a player does with his units: equipping, strengthening, setting gems and souls,
 * training, placing heroes, selling, using and sorting. A test usually puts units into the file
 * with Give() or Edit(), sends requests, and compares the state that came back with them. Give()
 * returns the ID that later requests need. FillBag() makes the cases where a free slot decides,
 * and ExpectRefused() also checks that a refusal writes nothing.
 */
#include "realm/fixture.h"
#include "realm/inventory.h"

namespace realm {
namespace {

int Fight(int attribute) { return ShippedTables()[tables::Name::Attribute].Find(attribute)->Int("Fight"); }
// An item's Property is the ID of a row in the Attribute table, and the power is read there.
int FightOfItem(int item) { return Fight(ShippedTables()[tables::Name::Item].Find(item)->Int("Property")); }

class Bag : public GameTest {
 protected:
  // Read once the base class has joined the game, so the starter is already in the bag.
  const json hero = me.IdOf(kStarter);
};

TEST_F(Bag, EveryImprovementAddsItsPowerBeforeTheAnswer) {
  const json sword = Give(kSword);
  int power = me.Power();
  ASSERT_EQ(me.Send("CSysNetPutOnEquipment", {hero, sword, 0}), kOk);
  EXPECT_THAT(me.Names(), ElementsAre("State", "RefreshBagJsonCallBack", "UIEquipPutOnCallBack",
                                      "RefreshHeroInfoCallBack"));
  // The sum inside the check carries the expected power on, so each step has to add exactly its
  // own share to the steps before.
  EXPECT_EQ(me.Power(), power += FightOfItem(kSword));

  const int gold = me.Gold();
  ASSERT_EQ(me.Send("CSysNetStrengthen", {sword, 2, 0}), kOk);
  EXPECT_EQ(me.Power(), power += Fight(1001));
  EXPECT_EQ(me.Gold(), gold - 200);

  // Both gems lie in one stack, so the same ID serves twice. They go to the same place on the
  // sword, which is why power rises by one gem though two are spent.
  const json gems = Give(kGem, 2);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(me.Send("CSysNetMosaic", {sword, gems, 3}), kOk);
  EXPECT_EQ(me.Power(), power += FightOfItem(kGem));  // the second destroyed the first
  EXPECT_EQ(me.UnitOf(kSword)["Gem3"], kGem);
  EXPECT_EQ(me.Count(kGem), 0);

  ASSERT_EQ(me.Send("CSysNetSoulMosaicHero", {hero, Give(kSoul), 1}), kOk);
  EXPECT_EQ(me.Power(), power += FightOfItem(kSoul));

  // Training comes in two steps: this one rolls and leaves power as it was, and the confirmation
  // applies the roll.
  ASSERT_EQ(me.Send("CSysNetCultivate", {2001, hero}), kOk);
  const int roll = me.Arguments("UICultivateCallBack")[1];
  EXPECT_EQ(me.Power(), power);
  // Another roll or another hero is refused, and the roll stays open, as the right confirmation
  // after it still succeeds.
  ExpectRefused({{"CSysNetCultivateConfirm", {roll + 1, hero}, Status::Failed},
                 {"CSysNetCultivateConfirm", {roll, Give(kWoodcutter)}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetCultivateConfirm", {roll, hero}), kOk);
  EXPECT_EQ(me.Power(), power + Fight(roll));
  // Confirming uses the roll up, so a repeat is refused.
  ExpectRefused({{"CSysNetCultivateConfirm", {roll, hero}, Status::Failed},
                 {"CSysNetStrengthen", {sword, 2, 0}, Status::Failed},
                 {"CSysNetStrengthen", {sword, 2, 1}, Status::StrengthenLimit}});
}

TEST_F(Bag, RefusalsNameTheirCause) {
  const json sword = Give(kSword);
  const json gem = Give(kGem);
  const json soul = Give(kSoul);
  // With no money left, a case that names another cause shows that this cause is reported ahead of
  // the shortage.
  Edit([](Role& role) { role.gold = role.diamonds = 0; });
  // The calls to Give() in the list run while it is being built, before the file is watched for
  // writes. json::array() is spelled out where the sole argument is itself a json, since braces
  // around one json may be taken as a plain copy.
  ExpectRefused({
      {"CSysNetPutOnEquipment", {sword, sword, 0}, Status::NoSuchHero},
      {"CSysNetPutOnEquipment", {hero, gem, 0}, Status::NoSuchItem},
      {"CSysNetPutOnEquipment", {hero, sword, gem}, Status::NoSuchItem},
      {"CSysNetPutOnEquipment", {hero, Give(kBestSword), 0}, Status::Failed},
      {"CSysNetGetOffEquipment", {hero, sword}, Status::NoSuchItem},
      {"CSysNetSell", {9999}, Status::NoSuchItem},
      {"CSysNetSell", json::array({hero}), Status::NotForSale},
      {"CSysNetSell", json::array({Give(10101)}), Status::NotForSale},
      {"CSysNetUseItem", json::array({sword}), Status::NoSuchItem},
      {"CSysNetStrengthen", {gem, 2, 0}, Status::NotEquipment},
      {"CSysNetStrengthen", {sword, 100, 0}, Status::NotEquipment},
      {"CSysNetStrengthen", {sword, 2, 0}, Status::NoGold},
      {"CSysNetCultivate", {2001, hero}, Status::NoGold},
      {"CSysNetCultivate", {2101, hero}, Status::NoDiamonds},
      {"CSysNetCultivate", {2002, hero}, Status::Failed},
      {"CSysNetCultivateConfirm", {0, hero}, Status::Failed},
      {"CSysNetMosaic", {sword, gem, 0}, Status::Failed},
      {"CSysNetMosaic", {sword, gem, 6}, Status::Failed},
      {"CSysNetMosaic", {sword, soul, 1}, Status::NoSuchItem},
      {"CSysNetMosaic", {gem, gem, 1}, Status::NotEquipment},
      {"CSysNetSoulMosaicHero", {hero, gem, 1}, Status::NoSuchItem},
      {"CSysNetSoulMosaicHero", {hero, Give(kBestSoul), 1}, Status::SoulLevelTooHigh},
      {"CSysNetEmbattle", {hero, 4}, Status::Failed},
      {"CSysNetEmbattle", {sword, 1}, Status::NoSuchHero},
      {"CSysNetBattleArray", {8}, Status::Failed},
      {"CSysNetBattleArray", {me.Number("CSysGetMySelfBattleArrayID")}, Status::Failed},
  });
}

TEST_F(Bag, AFullBagStillAllowsSwappingEquipment) {
  const json spare_hero = Give(kWoodcutter);
  const json old_sword = Give(kSword);
  ASSERT_EQ(me.Send("CSysNetPutOnEquipment", {spare_hero, old_sword, 0}), kOk);
  const json new_sword = Give(kSword);
  // The old sword is worn and takes no slot, while the new one lies in the grid. Taking the old
  // one off, or selling its wearer, would need a slot that is not there.
  FillBag();
  ExpectRefused({{"CSysNetGetOffEquipment", {spare_hero, old_sword}, Status::BagFull},
                 {"CSysNetSell", json::array({spare_hero}), Status::BagFull},
                 {"CSysNetPutOnEquipment", {hero, old_sword, 0}, Status::NoSuchItem}});
  // The swap works in a full bag because the new sword gives up its slot to the old one.
  ASSERT_EQ(me.Send("CSysNetPutOnEquipment", {spare_hero, new_sword, old_sword}), kOk);
  EXPECT_EQ(me.UnitOf(kSword)["Used"], spare_hero);

  // Frees one slot, which the new sword moves into when its wearer is sold.
  ASSERT_EQ(me.Send("CSysNetSell", json::array({old_sword})), kOk);
  ASSERT_EQ(me.Send("CSysNetSell", json::array({spare_hero})), kOk);
  EXPECT_EQ(me.UnitOf(kSword)["Used"], "0");
  EXPECT_EQ(me.UnitOf(kSword)["Location"], kFirstSlot);
}

TEST_F(Bag, PlacingSwapsAndTheLastHeroStays) {
  const json other = Give(kWoodcutter);
  ASSERT_EQ(me.Send("CSysNetEmbattle", {hero, 3}), kOk);
  ASSERT_EQ(me.Send("CSysNetEmbattle", {other, 1}), kOk);
  // Place 3 is held by the starter, so the two change places and he ends up in 1.
  ASSERT_EQ(me.Send("CSysNetEmbattle", {other, 3}), kOk);
  EXPECT_EQ(me.UnitOf(kStarter)["Used"], "1");
  EXPECT_EQ(me.UnitOf(kWoodcutter)["Used"], "3");
  ExpectRefused({{"CSysNetSell", json::array({other}), Status::NotForSale}});

  // Place 0 takes a hero out of the formation. With both out, power is 0, and one may be sold, but
  // not the last.
  for (const json& id : {hero, other}) ASSERT_EQ(me.Send("CSysNetEmbattle", {id, 0}), kOk);
  EXPECT_EQ(me.Power(), 0);
  ASSERT_EQ(me.Send("CSysNetSell", json::array({other})), kOk);
  ExpectRefused({{"CSysNetSell", json::array({hero}), Status::NotForSale},
                 {"CSysNetBattleArray", {2}, Status::EmptyFormation},
                 {"CSysNetBeginBattle", {1, 1}, Status::EmptyFormation}});
}

TEST_F(Bag, SellingAndUsingTakeOneOfAStack) {
  const json eggs = Give(kEgg, 3);
  const int gold = me.Gold();
  ASSERT_EQ(me.Send("CSysNetSell", json::array({eggs})), kOk);
  EXPECT_EQ(me.Gold(), gold + 100);
  ASSERT_EQ(me.Send("CSysNetUseItem", json::array({eggs})), kOk);
  const int hatched = me.Document("LogicGlobReward", 2)[0]["Values"][0];
  EXPECT_EQ(me.UnitOf(hatched)["Position"], 1);
  EXPECT_EQ(me.Count(kEgg), 1);

  // The starter and the hatched hero are two already, so this fills the roster to its limit, and
  // the egg that is left cannot hatch.
  Give(kWoodcutter, kMaxHeroes - 2);
  ExpectRefused({{"CSysNetUseItem", json::array({eggs}), Status::TooManyHeroes}});
}

TEST_F(Bag, UsingAnItemNeedsOneFreeSlot) {
  // A stack of three, so using one chest does not free its slot and what comes out needs another.
  const json chests = Give(kChest, 3);
  FillBag();
  ExpectRefused({{"CSysNetUseItem", json::array({chests}), Status::BagFull}});
  FillBag(1);
  EXPECT_EQ(me.Send("CSysNetUseItem", json::array({chests})), kOk);
  EXPECT_EQ(me.Count(kChest), 2);
}

TEST_F(Bag, SortingMergesStacksAndClosesGaps) {
  Edit([](Role& role) {
    // Three stacks of 400 make 1200, which merge into a full stack of 999 and one of 201. The
    // slots are out of order and have gaps, so sorting has to move everything.
    for (const int slot : {140, 120, 103}) {
      role.units.push_back({.id = role.NewId(), .item = kIron, .location = slot, .amount = 400});
    }
    role.units.push_back({.id = role.NewId(), .item = kSword, .location = 150});
  });
  ASSERT_EQ(me.Send("CSysNetCleanUpPack"), kOk);
  std::map<int, std::pair<int, int>> grid;
  for (const json& unit : me.Bag()) {
    if (unit["Position"] == 0) grid[unit["Location"]] = {unit["ItemType"], unit["Amount"]};
  }
  // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(grid, (decltype(grid){{101, {kSword, 1}}, {102, {kIron, 999}}, {103, {kIron, 201}}}));
}

}  // namespace
}  // namespace realm
