/*
 * Checks synthesis against a small table of two formulas, partly by calling LogicIsCombineEnable
 * directly and partly by tapping through the alchemy screen. The fixture opens that screen with
 * five iron, which covers the first formula exactly and the second not at all. Server answers are
 * played through UICombineCallBack, where 1 is success and 13 reports missing material.
 */
#include "core/features.h"
#include "core/screen.h"
#include "stock.h"
#include "store/formulas.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kIron = 6001;
// Never stocked in these tests, so the second formula stays out of reach.
constexpr int kJade = 6002;

class Combine : public testing::Test {
 protected:
  Combine() {
    game.OpenHeldMainPage();
    // Stocked before the screen opens, so its first drawing already counts the iron. The requests
    // made so far are then discarded.
    Stock({{kIron, 5}});
    SysCopyCombineShow();
    game.Sent();
  }

  // Formula 1 asks for iron in two slots, 2 + 3 = 5. A product is found in steps: the formula's
  // Shop value picks a Shop row, whose Item picks the Reward row. Formula 1 goes 1, 11, 500 gold;
  // formula 2 goes 2, 12, item 1024.
  const test::Tables tables{
      {"Synthesis", R"([
        {"ID": 1, "Explanation": "炼金", "Itemtype1": 6001, "Num1": 2, "Itemtype2": 6001, "Num2": 3, "Rmb": 20, "Shop": 1},
        {"ID": 2, "Explanation": "铸剑", "Itemtype1": 6002, "Num1": 1, "Money": 300, "Shop": 2}])"},
      {"Shop", R"([{"Id": 1, "Item": 11}, {"Id": 2, "Item": 12}])"},
      {"Reward",
       R"([{"ID": 1, "Reward": 11, "Type": 2, "Num": 500}, {"ID": 2, "Reward": 12, "Type": 3, "Num": 1024}])"}};
  // Must stay below tables: members are initialised in declaration order, and this one reads
  // tables.Options().
  Game game{tables.Options()};
};

TEST_F(Combine, AmountsOfOneMaterialAddUpAndAnEquippedHeroDoesNotCount) {
  EXPECT_TRUE(LogicIsCombineEnable({.ItemType1 = kIron, .Num1 = 2, .ItemType3 = kIron, .Num3 = 3}));
  // Each slot alone fits into five iron, but together they need 3 + 3 = 6.
  EXPECT_FALSE(LogicIsCombineEnable({.ItemType1 = kIron, .Num1 = 3, .ItemType3 = kIron, .Num3 = 3}));
  EXPECT_FALSE(LogicIsCombineEnable({.ItemType1 = kIron, .Num1 = 1, .ItemType2 = kJade, .Num2 = 1}));
  // An item type of 0 marks an unused slot, whose amount is ignored.
  EXPECT_TRUE(LogicIsCombineEnable({.ItemType1 = 0, .Num1 = 1}));

  const SynthesisRow of_a_hero{.ItemType1 = 5007, .Num1 = 1};
  const BagUnit hero{.ID = "1", .ItemType = 5007, .Position = UnitKind::kHero, .Used = "0", .Amount = 1};
  // Used holds the ID of the hero wearing the item, here "1". That alone makes the hero
  // unavailable as material.
  const BagUnit worn{.ID = "2", .ItemType = 1024, .Position = UnitKind::kItem, .Used = "1", .Amount = 1};
  Stock({}, {hero});
  EXPECT_TRUE(LogicIsCombineEnable(of_a_hero));
  Stock({}, {hero, worn});
  EXPECT_FALSE(LogicIsCombineEnable(of_a_hero));
}

TEST_F(Combine, ASuccessShowsTheYieldAfterAnEffectThatTakesNoTaps) {
  EXPECT_EQ(Game::Text("UIAlchemyRoomgoldNumTTF"), "20");
  EXPECT_FALSE(Game::Node("gold_image")->Visible());
  // The refusal must give the button back, which the second tap and its second request prove.
  game.Do("tap UIAlchemyRoomCombingClick\ncall UICombineCallBack [13]\nexpect 合成材料不足");
  game.Do("tap UIAlchemyRoomCombingClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSyntheticItem(1)", "CSysNetSyntheticItem(1)"));

  // Emptying the bag stands for the iron being spent, so after the effect the combine button can't
  // be tapped again.
  Stock({});
  game.Do("call UICombineCallBack [1]");
  EXPECT_FALSE(game.Try("tap UIAlchemyRoomCloseClick"));
  game.Do("wait 1.5\nexpect 金币+500");
  EXPECT_THAT(Game::Images("UIAlchemyRoomGoodsNode4"), ElementsAre("level1.png", "jinbi.png"));
  EXPECT_THAT(Game::Images("UIAlchemyRoomGoodsNode1"), IsEmpty());
  EXPECT_THAT(Game::Images("UIAlchemyRoomViewLayer"), Not(Contains("ccblogin/alchemy_flame.png")));
  EXPECT_FALSE(game.Try("tap UIAlchemyRoomCombingClick"));
  // A success answer and the end of an effect may both arrive once the screen is closed; neither
  // may leave the tap mask up.
  game.Do("tap UIAlchemyRoomCloseClick\ncall UICombineCallBack [1]\ncall OnCombineActionOver");
  EXPECT_FALSE(Game::Shown("ccblogin/UIMask"));
}

TEST_F(Combine, ATappedRowTakesTheHighlightAndTheKeys) {
  // Formula 1 is selected: its third slot is empty and its product is gold, so neither tap opens
  // an item popup.
  game.Do("tap UIAlchemyRoomGoodsClick3\ntap UIAlchemyRoomGoodsClick4");
  EXPECT_FALSE(Game::Shown("ccbitem/UIItemShopbuy"));

  game.Do("touch 200 330\ntouch 200 270");
  // Exactly one highlight after two touches: the earlier row has lost it. The slots and buttons
  // now follow formula 2, which lacks its jade.
  EXPECT_EQ(std::ranges::count(Game::Images("UIAlchemyRoomViewLayer"), "Gaoliang_hecheng.png"), 1);
  EXPECT_EQ(Game::Text("UIAlchemyRoomGoodsName1"), "灵玉");
  EXPECT_FALSE(game.Try("tap UIAlchemyRoomCombingClick"));
  game.Do("tap UIAlchemyRoomGoodsClick4\nexpect 紫晶剑");
  EXPECT_FALSE(game.Try("tap UIItemBossReceiveClick"));
}

TEST_F(Combine, ATabWithoutFormulasClearsTheSelection) {
  // No formula belongs to this tab. The formula selected before must be dropped, or the combine
  // tap would still send it.
  game.Do("tap UIAlchemyRoomSoulClick\ntap UIAlchemyRoomGoodsClick1\ntap UIAlchemyRoomCombingClick");
  game.Do("expect 背包中缺少相关合成物品");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

}  // namespace
}  // namespace game
