/*
 * Shows a given text in a box that either opens the shop and closes itself, or just closes.
 * InitGoShopTip binds the buttons and offers the box to native callers by name.
 */
#include "store/go_shop_tip.h"

#include "core/features.h"
#include "core/screen.h"
#include "native/entry_points.h"
#include "store/modules.h"

namespace game {
namespace {

Screen tip{"ccbtask/UIGoShopTip", "UIGoShopTipLayer"};

void UITipGoShopClick() {
  UISysShopShow();
  UISysGoShopTipHide();
}

}  // namespace

void InitGoShopTip() {
  tip.Bind({{"UITipGoShopClick", UITipGoShopClick}, {"UIGoShopTipCloseClick", UISysGoShopTipHide}});
  native::Offer("UISysGoShopTipShow", UISysGoShopTipShow);
}

void UISysGoShopTipShow(std::string_view text) {
  if (tip.Show()) tip.SetText("UIGoShopTipTxt", text);
}

void UISysGoShopTipHide() { tip.Hide(); }

}  // namespace game
