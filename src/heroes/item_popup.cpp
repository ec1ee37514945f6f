/*
 * Shows item information in a popup with four modes: plain information, a shop purchase, a gem to
 * inlay and a boss award. All modes share one screen, which each show function replaces before it
 * draws. The plain, gem and award modes first hide the controls that belong to a mode, and the
 * latter two then show their own. A single saved id serves the buttons: a shop row's id for a
 * purchase, an item's id for an award.
 */
#include "heroes/item_popup.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/power.h"
#include "core/static_tables.h"
#include "core/text.h"
#include "core/widgets.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_widgets.h"
#include "heroes/modules.h"

namespace game {
namespace {

constexpr int kPaidInDiamonds = 1;  // a shop row's `Type`

Screen mUIShopEquipLayer{"ccbitem/UIItemShopbuy", "UIItemShopEquipLayer"};
// What the buy or the receive button acts on.
std::optional<int> mUIShopItemCurSaveID;

void SetDescription(std::string_view text) {
  mUIShopEquipLayer.SetText("UIItemShopbuyDescribe", fmt::format("介绍:{}", text));
}

// The return value is the number of lines written; with none, the pane shows its note about
// missing attributes instead.
void RefreshUIShopEquipAttr(int item_id) {
  const int lines =
      WriteAttributeLines(mUIShopEquipLayer, "UIItemNatureTTF{}", SysGetItemAttrByItemID(item_id), ":");
  mUIShopEquipLayer.SetVisible("NoAttributes", lines == 0);
}

// An item without a row shows the fallback icon and no texts.
ItemRow DrawItem(int item_id) {
  ItemRow item = ItemOrBlank(item_id);
  WriteName(mUIShopEquipLayer, "UIItemShopbuyNameTTF", item.Name, item.Quality);
  SetDescription(item.Describe);
  RefreshUIShopEquipAttr(item_id);
  // The marker only lends its position. The icon is added beside it and not taken away again, so
  // each drawing relies on the screen having been replaced first.
  const auto marker = mUIShopEquipLayer.Node("UIItemShopEquipImg");
  CreateItemAndQualitySprite(item_id, marker->Position(), *marker->Parent());
  return item;
}

// For goods that are not drawn from an item row: the icon comes from the shop row, and the level
// label is hidden.
void DrawPlainGoods(const ShopRow& goods, std::string_view name, std::string_view description) {
  mUIShopEquipLayer.SetText("UIItemShopbuyNameTTF", name);
  SetDescription(description);
  mUIShopEquipLayer.SetVisible("UIItemShopbuyLevelChnTTF", false);
  const auto marker = mUIShopEquipLayer.Node("UIItemShopEquipImg");
  marker->Parent()->AddChild(CreateSpriteIcon(IconName(goods.Lookface)))->SetPosition(marker->Position());
}

// The gem and award modes call this first and then show their own layer again, so the hiding must
// not come after that.
void UISysCommonItemRefresh(int item_id) {
  DrawItem(item_id);
  for (const char* node :
       {"UIItemShopbuyLevelChnTTF", "UIItemShopbuyLayer", "UIItemShopInlayLayer", "UIItemBossReceiveLayer"}) {
    mUIShopEquipLayer.SetVisible(node, false);
  }
}

// The first reward decides. Without one, the shop row's name serves as title and description. An
// item gets its full card and level. A PHYSICAL reward with Num 50 reads "为您的英雄回复50体力", and any
// other type is worded as experience.
void UISysShopItemRefresh(const ShopRow& goods) {
  const auto reward = FirstRewardOf(goods.Item);
  if (!reward) {
    DrawPlainGoods(goods, goods.Name, goods.Name);
  } else if (reward->Type == gRewardType::ITEMS) {
    mUIShopEquipLayer.SetNumber("UIItemShopbuyLevelTTF", DrawItem(reward->Num).Level);
  } else if (reward->Type == gRewardType::PHYSICAL) {
    DrawPlainGoods(goods, "回复体力", fmt::format("为您的英雄回复{}体力", reward->Num));
  } else {
    DrawPlainGoods(goods, "增加经验", fmt::format("为您的英雄增加{}经验", reward->Num));
  }
  mUIShopEquipLayer.SetText("UIItemShopbuyPriceTTF", "价格:" + NumberText(goods.RebatedPrice()));
  // For other types the currency image stays as the layout has it.
  if (goods.Type == kPaidInDiamonds) mUIShopEquipLayer.Node<Sprite>("Currency")->SetImage("mark_diamond.png");
}

void UISysShopInlayRefresh(int item_id) {
  UISysCommonItemRefresh(item_id);
  mUIShopEquipLayer.SetVisible("UIItemShopInlayLayer", true);
}

void UISysBossAwardRefresh(int item_id) {
  UISysCommonItemRefresh(item_id);
  mUIShopEquipLayer.SetVisible("UIItemBossReceiveLayer", true);
}

void UISysShopEquipHide() { mUIShopEquipLayer.Hide(); }

void UIItemShopInlayClick() {
  UIBagInlayClick();
  UISysShopEquipHide();
}

// The id is used before the popup hides, because the layer's removal resets it. Without an id the
// button only closes the popup.
void UIItemShopbuyClick() {
  if (mUIShopItemCurSaveID) {
    SysNetBuy(*mUIShopItemCurSaveID);
    NetLoadingShow();
  }
  UISysShopEquipHide();
}

void UIItemBossReceiveClick() {
  // The id is only tested here and not passed on.
  if (mUIShopItemCurSaveID) UIBossAwardFormula();
  UISysShopEquipHide();
}

}  // namespace

void InitItemPopup() {
  mUIShopItemCurSaveID.reset();
  mUIShopEquipLayer.OnRemoved([] { mUIShopItemCurSaveID.reset(); });
  mUIShopEquipLayer.Bind({{"UIItemShopbuyCloseClick", UISysShopEquipHide},
                          {"UIItemShopInlayClick", UIItemShopInlayClick},
                          {"UIItemShopbuyClick", UIItemShopbuyClick},
                          {"UIItemBossReceiveClick", UIItemBossReceiveClick}});
}

void UISysCommonItemShow(int item_id) {
  mUIShopEquipLayer.Replace();
  UISysCommonItemRefresh(item_id);
  mUIShopEquipLayer.SetVisible("Tailpiece", true);
}

void UISysShopBuyItemShow(int shop_id) {
  const auto goods = SysGetShopRow(shop_id);
  // An unknown shop id returns before Replace, so a popup that is already open stays as it is.
  if (!goods) return;
  mUIShopEquipLayer.Replace();
  UISysShopItemRefresh(*goods);
  // Stored after Replace, since removing an earlier popup resets the id.
  mUIShopItemCurSaveID = shop_id;
}

// Saves no id, because the inlay button does not need one.
void UISysShopInlayShow(const UnitId& gem) {
  const GoodsEntry* entry = Find(gBagGoods, gem);
  if (!entry) return;
  mUIShopEquipLayer.Replace();
  UISysShopInlayRefresh(entry->gItemId);
}

void UISysBossAwardShow(int item_id, bool can_receive) {
  mUIShopEquipLayer.Replace();
  UISysBossAwardRefresh(item_id);
  mUIShopEquipLayer.SetEnabled("UIItemBossReceiveBtn", can_receive);
  mUIShopItemCurSaveID = item_id;
}

}  // namespace game
