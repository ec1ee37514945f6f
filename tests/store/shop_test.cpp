/*
 * Checks the shop's slots and its purchase popup against a running game fed with five small
 * tables. The fixture writes the tables, starts the game, opens the main page and then the shop,
 * so each test begins with the shop showing and no earlier network calls on record. The tests then
 * tap nodes or call the screens' entry points and read back texts, visibility and recorded calls.
 */
#include "core/features.h"
#include "core/screen.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kPopup = "ccbitem/UIItemShopbuy";

class Shop : public testing::Test {
 protected:
  // The last Sent() throws away the calls made while opening, so a test sees only its own.
  Shop() {
    game.OpenHeldMainPage();
    UISysShopShow();
    game.Sent();
  }

  const test::Tables tables{
      {"Shop", R"([
        {"Id": 1, "Name": "剑", "Type": 2, "Sort": 1, "Item": 1, "Number": 12900, "Rebate": 80},
        {"Id": 2, "Name": "桃", "Type": 2, "Sort": 1, "Item": 2, "Number": 15, "Rebate": 50},
        {"Id": 3, "Name": "抽蛋", "Type": 2, "Sort": 2, "Item": 2, "Number": 1, "Rebate": 100},
        {"Id": 4, "Name": "金", "Type": 1, "Sort": 1, "Item": 3, "Number": 9999, "Rebate": 100},
        {"Id": 5, "Name": "空盒", "Type": 3, "Sort": 1, "Item": 9, "Number": 1, "Rebate": 100}])"},
      {"Reward",
       R"([{"ID": 1, "Reward": 1, "Type": 3, "Num": 7}, {"ID": 2, "Reward": 2, "Type": 7, "Num": 60},
                     {"ID": 3, "Reward": 3, "Type": 2, "Num": 500}])"},
      {"Item",
       R"([{"ID": 7, "Name": "青霜剑", "Describe": "{}", "Quality": 3, "Property": 7, "level": 12}])"},
      {"Attribute", R"([{"ID": 7, "Blood": 0, "Attack": 120, "Speed": -5, "Fight": 30}])"}};
  // Declared after `tables`, so the files exist before the game starts and outlive it.
  Game game{tables.Options()};
};

TEST_F(Shop, ASlotSellsOnlyWhatItShows) {
  // Slots show the price before the rebate, cut to one decimal: 12900 gives 1.2万. Only rows 1 and
  // 2 have Type 2 and Sort 1, so the third slot has nothing to sell.
  EXPECT_EQ(Game::Text("UIAccountGoods1CoinTTF"), "1.2万金币");
  EXPECT_EQ(Game::Text("UIAccountGoods3CoinTTF"), "未上架");

  game.Do("tap UIShopDiamondsClick\ntap UIAccountGoods2Click");
  EXPECT_FALSE(Game::Shown(kPopup));
  EXPECT_EQ(Game::Text("UIAccountGoods1CoinTTF"), "9999钻石");
  EXPECT_THAT(Game::Node("UIAccountGoods2Node")->Children(), IsEmpty());

  game.Do("tap UIAccountGoods1Click\ntap UIItemShopbuyClick");
  // The argument is the row's Id, 4, not the slot's number, 1.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetBuy(4)"));
  EXPECT_FALSE(Game::Shown(kPopup));
  game.Do("stub CSysGetMySelfGems 123456789\ncall UIShopBuyCallBack [3]\nexpect 您的钻石不足");
  EXPECT_EQ(Game::Text("UIShopUserDiamondTTF"), "123456789");
}

TEST_F(Shop, ThePopupDescribesTheRewardAtItsDiscountedPrice) {
  struct Case {
    int row;
    std::string_view name, description, price;
    bool shows_level;
  };
  // Price is Number * Rebate / 100: 12900 * 80 / 100 = 10320, and 15 * 50 / 100 = 7.5. Row 5
  // points at a reward that has no row, so the shop's own name fills both texts. The braces in row
  // 1 are data and must come through unformatted.
  for (const Case& goods : {Case{1, "青霜剑", "介绍:{}", "价格:10320", true},
                            Case{2, "回复体力", "介绍:为您的英雄回复60体力", "价格:7.5", false},
                            Case{4, "增加经验", "介绍:为您的英雄增加500经验", "价格:9999", false},
                            Case{5, "空盒", "介绍:空盒", "价格:1", false}}) {
    UISysShopBuyItemShow(goods.row);
    EXPECT_EQ(Game::Text("UIItemShopbuyNameTTF"), goods.name);
    EXPECT_EQ(Game::Text("UIItemShopbuyDescribe"), goods.description);
    EXPECT_EQ(Game::Text("UIItemShopbuyPriceTTF"), goods.price);
    EXPECT_EQ(Game::Node("UIItemShopbuyLevelChnTTF")->Visible(), goods.shows_level) << goods.name;
  }
  game.Do("tap UIItemShopbuyCloseClick");
  EXPECT_FALSE(Game::Shown(kPopup));
}

TEST_F(Shop, ThePopupsOtherModesSellNothing) {
  UISysShopBuyItemShow(1);
  UISysCommonItemShow(7);
  // Attack 120 and Fight 30 take the first two lines; Blood 0 and Speed -5 get none, which leaves
  // the third empty.
  EXPECT_EQ(Game::Text("UIItemNatureTTF1"), "普攻:120");
  EXPECT_EQ(Game::Text("UIItemNatureTTF2"), "战力:30");
  EXPECT_EQ(Game::Text("UIItemNatureTTF3"), "");
  EXPECT_FALSE(game.Try("tap UIItemShopbuyClick"));

  // No Item row has the ID 404. The button shows, yet tapping it must fail until the popup is
  // opened with `true`.
  UISysBossAwardShow(404);
  EXPECT_TRUE(Game::Node("UIItemBossReceiveBtn")->Showing());
  EXPECT_FALSE(game.Try("tap UIItemBossReceiveClick"));
  UISysBossAwardShow(7, true);
  game.Do("tap UIItemBossReceiveClick");
  EXPECT_FALSE(Game::Shown(kPopup));
}

}  // namespace
}  // namespace game
