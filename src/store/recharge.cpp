// Buying diamonds: the six packs, the box that confirms a price, and the answers of store and server.
#include <fmt/format.h>

#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "native/entry_points.h"
#include "store/modules.h"
#include "store/packs.h"

namespace game {
namespace {

enum class kIapCode { FAIL = 0, SUCCESS = 1 };

Screen mUISysIapLayer{"ccbShop/UIIap", "UIIAPLayer"};
Screen mPaymentConfirmLayer{"ccbbag/UIRecharge", "UIRechargeLayer"};

// Shared by the tap on a pack, the confirming box and the order that follows.
struct State {
  // Counts from 1. It is 0 until the first tap, and 0 would make the `at(index - 1)` lookups
  // throw.
  int gnCurPayIndex = 0;              // the pack last tapped
  std::optional<PackPrices> tPrices;  // chosen once for the run
} state;

void RefreshUISysIap() {
  mUISysIapLayer.SetNumber("UIIAPGemMoneyNum", SysGetMySelfGems());
  mUISysIapLayer.SetNumber("UIIAPGoldMoneyNum", SysGetMySelfGold());
}

// Hands the order to the native side. The result does not come back here but through the two
// callbacks that InitRecharge offers.
void PaymentToPlatform(int pack) {
  const kPaymentType kind = PaymentKind();
  // CatalogueOf would still answer with the usual packs, so this check is what stops an order for
  // an unknown service.
  if (!IsKnown(kind)) return;
  const Catalogue& catalogue = CatalogueOf(kind);
  native::CSysPay(catalogue.codes.at(pack - 1), catalogue.reward_ids.at(pack - 1), SysGetMySelfName(),
                  catalogue.names.at(pack - 1), gTempServerID, gTempAccount);
}

// Needs gnCurPayIndex to be set. With kQihooPrices, pack 4 reads index 3 and the box says 128元
// beside the picture of pack 4.
void SysUIPaymentConfirmShow() {
  if (!mPaymentConfirmLayer.Show()) return;
  if (!state.tPrices) state.tPrices = CatalogueOf(PaymentKind()).prices;
  mPaymentConfirmLayer.SetText("UIRechargeNum",
                               fmt::format("{}元", state.tPrices->at(state.gnCurPayIndex - 1)));
  mPaymentConfirmLayer.Node<Sprite>("PackPicture")
      ->SetImage(Numbered("ccbShop/pack{}.png", state.gnCurPayIndex));
}

void SysUIPaymentConfirmHide() { mPaymentConfirmLayer.Hide(); }

void UIRechargeConfirmClick() {
  PaymentToPlatform(state.gnCurPayIndex);
  SysUIPaymentConfirmHide();
}

void UIIAPBuyClick(int pack) {
  state.gnCurPayIndex = pack;
  SysUIPaymentConfirmShow();
}

void UISysIapHide() { mUISysIapLayer.Hide(); }

void UIIAPCloseClick() {
  UISysIapHide();
  MainPageShow();
}

// Takes the product id and receipt of a store purchase and passes them to the game server. Without
// a product id, or with one that is not in the list, nothing is sent; a missing receipt goes out
// as an empty text.
void RequestAppStoreCallBack(const std::optional<std::string>& product_id,
                             const std::optional<std::string>& receipt) {
  if (!product_id) return;
  if (const auto goods = GoodsNumberOf(*product_id, PaymentKind())) {
    SysNetPayment(*goods, receipt.value_or(""));
  }
}

// An empty code equals neither value, so it shows no message and just refreshes the balances.
void RequestServerIapCallback(std::optional<kIapCode> code) {
  if (code == kIapCode::FAIL) ToastShow("很遗憾，购买失败");
  if (code == kIapCode::SUCCESS) {
    ToastShow("恭喜您，购买成功");
    // The answer may arrive after the screen was closed, so the animation needs this check.
    if (mUISysIapLayer.Shown()) mUISysIapLayer.Root()->Find<engine::Layout>("Packs")->Play("Paid");
  }
  RefreshUISysIap();
}

}  // namespace

void InitRecharge() {
  // Forgets the tapped pack and the chosen prices, so the next confirmation picks prices afresh.
  state = {};
  mUISysIapLayer.BindNumbered("UIIAPBuy{}Click", kPackCount, UIIAPBuyClick);
  mUISysIapLayer.Bind({{"UIIAPCloseClick", UIIAPCloseClick}});
  mPaymentConfirmLayer.Bind({{"UIRechargeConfirmClick", UIRechargeConfirmClick},
                             {"UIRechargeCancelClick", SysUIPaymentConfirmHide}});
  native::Offer("RequestAppStoreCallBack", RequestAppStoreCallBack);
  native::Offer("RequestServerIapCallback", RequestServerIapCallback);
}

void UISysIapShow() {
  if (mUISysIapLayer.Show(CatalogueOf(PaymentKind()).layout)) RefreshUISysIap();
}

}  // namespace game
