/*
 * Buys diamond packs under each supported payment kind and checks the layout, price, product codes
 * and diamonds granted. A purchase passes two gates, the game's own confirmation and then the
 * sandbox payment sheet, and only paying in the second may change the balance. The parameterised
 * tests run once per row of kOffers; the plain ones cover store receipts, the back key and an
 * unknown kind.
 */
#include <fmt/format.h>

#include "core/bridge.h"
#include "core/features.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Pack 4 of one payment kind.
struct Offer {
  // Goes both into the harness options and into the stubbed CSysGetPaymentSdkType, so the two
  // agree.
  int kind;
  // price is the exact text of the confirmation; code and reward_id are the first two arguments of
  // CSysPay.
  std::string_view layout, price, code, reward_id;
  // The amount by which the balance must grow after paying.
  int diamonds;
};

constexpr std::string_view kIphone = "com.kestrune.iphone.TambrelCoin20";
// Kinds 0 to 4 pair a store product with a separate reward id, and kind 2 differs from its
// neighbours only in the product. Kinds 6 to 8 send the same value twice.
constexpr Offer kOffers[] = {
    {0, "ccbShop/UIIap", "10元", kIphone, "100004", 1200},
    {1, "ccbShop/UIIap", "10元", kIphone, "100004", 1200},
    {2, "ccbShop/UIIap", "10元", "com.kestrune.ipad.TambrelCoin20", "100004", 1200},
    {3, "ccbShop/UIIap", "10元", kIphone, "100004", 1200},
    {4, "ccbShop/UIIap360", "128元", kIphone, "100004", 1200},
    {5, "ccbShop/UIIapMM", "20元", "30000000000104", "100010", 2600},
    {6, "ccbShop/UIIapwogame", "10元", "100016", "100016", 1200},
    {7, "ccbShop/UIIap21CN", "5元", "20000104", "20000104", 600},
    {8, "ccbShop/UIIap21CN", "5元", "004", "004", 600},
};

class EveryService : public testing::TestWithParam<Offer> {
 protected:
  EveryService() {
    // Migu has its own way in, which is not what is tried here.
    game.Do("stub CSysGetPaymentSdkType 0\nrun steps/new_player.play");
    // Set back to the tested kind before the shop opens, since the layout shown depends on it.
    game.Do(fmt::format("stub CSysGetPaymentSdkType {}", GetParam().kind));
    UISysIapShow();
    game.Sent();
  }

  // Built before the constructor body runs, so the harness already has the kind when the stubs are
  // placed.
  Game game{{.payment = GetParam().kind}};
};

TEST_P(EveryService, GrantsAPackOnlyWhenItIsPaid) {
  const Offer& offer = GetParam();
  const double before = SysGetMySelfGems();
  EXPECT_TRUE(Game::Shown(offer.layout));

  game.Do("tap UIIAPBuy4Click");
  EXPECT_EQ(Game::Text("UIRechargeNum"), offer.price);
  game.Do("tap UIRechargeCancelClick");
  EXPECT_THAT(game.Sent("CSysPay"), IsEmpty());

  // Cancelling on the payment sheet comes after CSysPay has gone out, so here the request is
  // expected while the balance stays put.
  game.Do("tap UIIAPBuy4Click\ntap UIRechargeConfirmClick\ntap SandboxPayCancelClick\nwait 0.2");
  EXPECT_THAT(
      game.Sent("CSysPay"),
      ElementsAre(StartsWith(fmt::format(R"(CSysPay("{}","{}","青衣客",)", offer.code, offer.reward_id))));
  EXPECT_EQ(SysGetMySelfGems(), before);

  game.Do("tap UIIAPBuy4Click\ntap UIRechargeConfirmClick\ntap SandboxPayClick");
  // The sheet takes a single payment: a second tap right after the first finds no button, so a
  // pack can't be paid twice.
  EXPECT_FALSE(game.Try("tap SandboxPayClick"));
  game.Do("wait 0.2\nexpect 恭喜您，购买成功");
  EXPECT_EQ(Game::Text("UIIAPGemMoneyNum"), fmt::format("{}", before + offer.diamonds));
}

TEST_P(EveryService, EachPackGivesWhatItsCardPrints) {
  for (int pack = 1; pack <= 6; ++pack) {
    // Read anew for each pack, so the difference below covers this purchase alone.
    const double before = SysGetMySelfGems();
    game.Do(fmt::format("tap UIIAPBuy{}Click", pack));
    // The card prints "¥10" where the confirmation says "10元"; adding the missing sign to each
    // side makes both "¥10元".
    EXPECT_EQ(Game::Text(fmt::format("Price{}", pack)) + "元", "¥" + Game::Text("UIRechargeNum"));
    game.Do("tap UIRechargeConfirmClick\ntap SandboxPayClick\nwait 0.2");
    EXPECT_EQ(Game::Text(fmt::format("Amount{}", pack)), fmt::format("{}", SysGetMySelfGems() - before));
  }
}

// Test names must be unique, so no two rows of kOffers may share a kind.
INSTANTIATE_TEST_SUITE_P(Recharge, EveryService, testing::ValuesIn(kOffers),
                         [](const auto& test) { return fmt::format("Kind{}", test.param.kind); });

TEST(Recharge, OnlyThisEditionsProductsAreVerified) {
  Game game({.payment = 2});
  game.OpenHeldMainPage();
  game.Sent();
  // Three store callbacks: one empty, one for another edition's product, one for kind 2's own.
  // Only the last is sent on, with its receipt text unchanged.
  game.Do(R"(call RequestAppStoreCallBack []
call RequestAppStoreCallBack ["com.kestrune.iphone.TambrelCoin10", "a"]
call RequestAppStoreCallBack ["com.kestrune.ipad.TambrelCoin10", "{ \"b\": 1 }"])");
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetPayment(3,"{ \"b\": 1 }"))"));
  // Result 2 stays silent about the purchase, while 0 reports it as failed.
  game.Do(R"(call RequestServerIapCallback [2]
expect-no 购买
call RequestServerIapCallback [0]
expect 很遗憾，购买失败)");
}

TEST(Recharge, TheBackKeyCancelsThePaymentBeforeItAsksAboutLeaving) {
  Game game;
  game.Do("run steps/new_player.play\ntap UISignInCloseClick\ntap UIItemMenuActiveBuyClick");
  // The first back press closes only the payment sheet. The purchase that follows shows that the
  // shop is still open and usable.
  game.Do("tap UIIAPBuy1Click\ntap UIRechargeConfirmClick\nback\nexpect-no 您确定离开游戏吗");
  EXPECT_FALSE(Game::Shown("system/PaymentSheet"));
  game.Do("tap UIIAPBuy1Click\ntap UIRechargeConfirmClick\ntap SandboxPayCancelClick");
  game.Do("back\nexpect 您确定离开游戏吗");
}

TEST(Recharge, AnUnknownServiceStartsNoPurchase) {
  // No row of kOffers has kind 9. The shop still opens and the purchase can be confirmed, but no
  // CSysPay may follow.
  Game game({.payment = 9});
  game.OpenHeldMainPage();
  UISysIapShow();
  game.Do("tap UIIAPBuy1Click\ntap UIRechargeConfirmClick");
  EXPECT_THAT(game.Sent("CSysPay"), IsEmpty());
}

}  // namespace
}  // namespace game
