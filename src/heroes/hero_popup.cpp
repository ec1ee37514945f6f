/*
 * Shows one hero's portrait, power and attributes in a popup that also offers the sale.
 * UISysBagHeroTipShow stores the hero's id and draws from the same id. The sell button later
 * passes the stored id to the sale prompt and closes the popup.
 */
#include "heroes/hero_popup.h"

#include "core/confirm_box.h"
#include "core/power.h"
#include "core/text.h"
#include "core/widgets.h"
#include "heroes/bag_widgets.h"
#include "heroes/modules.h"

namespace game {
namespace {

Screen mUIBagHeroTips{"ccbitem/UIItemHero", "UIItemHeroLayer"};
UnitId mUICurBagHeroID;

void UISysBagHeroTipRefresh(const UnitId& hero) {
  const ItemRow row = SysGetItemStaticByHeroID(hero).value_or(ItemRow{});
  mUIBagHeroTips.SetText("UIItemHeroNameTTF", row.Name);
  // The portrait's node is emptied first, since an open popup can be redrawn and the icons would
  // pile up.
  AddFramedIcon(*mUIBagHeroTips.Emptied("Portrait"), row.Lookface, row.Quality);
  mUIBagHeroTips.SetText("PowerLine", "战力 " + NumberText(SysGetHeroTotalFight(hero)));
  RefreshBagHeroAttr(mUIBagHeroTips, hero);
}

void UISysBagHeroTipHide() { mUIBagHeroTips.Hide(); }

void UIItemHeroSellClick() {
  UISysHeroSaleTipShow(mUICurBagHeroID);
  UISysBagHeroTipHide();
}

}  // namespace

void InitHeroPopup() {
  mUIBagHeroTips.Bind(
      {{"UIItemHeroCloseClick", UISysBagHeroTipHide}, {"UIItemHeroSellClick", UIItemHeroSellClick}});
}

void UISysBagHeroTipShow(const UnitId& hero, std::optional<bool> can_sell) {
  mUIBagHeroTips.Show();
  mUICurBagHeroID = hero;
  UISysBagHeroTipRefresh(hero);
  if (can_sell) mUIBagHeroTips.SetVisible("UIItemHeroSellLayer", *can_sell);
}

}  // namespace game
