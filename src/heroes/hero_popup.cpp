#include "heroes/hero_popup.h"

#include "core/confirm_box.h"
#include "core/power.h"
#include "core/text.h"
#include "core/widgets.h"
#include "heroes/bag_widgets.h"
#include "heroes/modules.h"

namespace game {
namespace {

Screen popup{"ccbitem/UIItemHero", "UIItemHeroLayer"};
UnitId mUICurBagHeroID;

void UISysBagHeroTipHide() { popup.Hide(); }

void UIItemHeroSellClick() {
  UISysHeroSaleTipShow(mUICurBagHeroID);
  UISysBagHeroTipHide();
}

}  // namespace

void InitHeroPopup() {
  popup.Bind({{"UIItemHeroCloseClick", UISysBagHeroTipHide}, {"UIItemHeroSellClick", UIItemHeroSellClick}});
}

void UISysBagHeroTipShow(const UnitId& hero, std::optional<bool> can_sell) {
  popup.Show();
  mUICurBagHeroID = hero;
  const ItemRow row = SysGetItemStaticByHeroID(hero).value_or(ItemRow{});
  popup.SetText("UIItemHeroNameTTF", row.Name);
  AddFramedIcon(*popup.Emptied("Portrait"), row.Lookface, row.Quality);
  popup.SetText("PowerLine", "战力 " + NumberText(SysGetHeroTotalFight(hero)));
  WriteHeroAttributes(popup, hero);
  if (can_sell) popup.SetVisible("UIItemHeroSellLayer", *can_sell);
}

}  // namespace game
