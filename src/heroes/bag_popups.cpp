/*
 * Runs the two item popups of the bag, one with the buttons for equipment and insets, the other
 * for things to use or sell. Open closes both before showing one, and records the item in
 * mUITipsCurShowWeaponID, which the texts and the button handlers then read. The handlers send a
 * request or pass the item on, and every button but the one for strengthening closes its popup.
 * ShowStrengthened brings the result of that one back to the popup if it is still open.
 */
#include "heroes/bag_popups.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/bridge.h"
#include "core/confirm_box.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/power.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/widgets.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/bag_widgets.h"
#include "heroes/hero_strip.h"
#include "heroes/modules.h"

namespace game {
namespace {

constexpr int kStrengthenLimitCode = 6;

using Controls = std::initializer_list<std::string_view>;
constexpr std::string_view kInset = "UIItemEquipInsetLayer";
constexpr std::string_view kStrengthen = "UIItemEquipmentStrengthenLayer";
constexpr std::string_view kSell = "UIItemEquipmentSaleLayer";
constexpr std::string_view kPutOn = "UIItemEquipUpLayer";
constexpr std::string_view kTakeOff = "UIItemEquipDownLayer";
constexpr std::string_view kDetailsHint = "DetailsHint";

Screen mUIBagWeaponTips{"ccbitem/UIItemEquip", "UIItemEquipmentLayer"};
Screen mUIBagEggTips{"ccbitem/UIItemHeroEgg", "UIItemEquipEggLayer"};
// Closing does not clear it, so it tells nothing about whether a popup is open.
UnitId mUITipsCurShowWeaponID;  // of whichever is open

// Falls back to an empty row for an item without static data, so callers need no check of their
// own.
ItemRow ShownRow() { return SysGetItemStaticByEquipID(mUITipsCurShowWeaponID).value_or(ItemRow{}); }

// An item that is not in gBagEquip counts as level 0.
int ShownLevel() {
  const EquipEntry* item = Find(gBagEquip, mUITipsCurShowWeaponID);
  return item == nullptr ? 0 : item->gIntensify;
}

void Open(Screen& popup, const UnitId& unit, std::string_view icon_place) {
  ClearUIBagWeaponTips();
  popup.Show();
  popup.SetVisible("GridFooterDim", BagTabHasGrid());
  mUITipsCurShowWeaponID = unit;
  const auto place = popup.Node(icon_place);
  // The icon goes to the parent of its placeholder, because the placeholder's position is measured
  // there.
  CreateEquipSprite(unit, place->Position(), *place->Parent());
}

// Reads the recorded item, so it must run after Open. It runs again after strengthening to show
// the new figures.
void RefreshUIWeapon() {
  const ItemRow row = ShownRow();
  WriteName(mUIBagWeaponTips, "UIItemEquipmentNameTTF", fmt::format("{}(Lv.{})", row.Name, ShownLevel()),
            row.Quality);
  mUIBagWeaponTips.SetNumber("UIItemEquipmentPriceTTF", gItemSoldPrice);
  const AttrSet totals = SysGetEquipTotalAttr(mUITipsCurShowWeaponID);
  WriteAttributeLines(mUIBagWeaponTips, "UIItemEquipmentAttribute{}", totals, "：");
  // An item that adds no fighting power shows 0.
  mUIBagWeaponTips.SetNumber("UIItemEquipmentFightingTTF", totals[Attr::Fight].value_or(0));
  mUIBagWeaponTips.SetNumber("UIItemEquipmentLevelTTF", row.Level);
  mUIBagWeaponTips.SetText("UIItemIntroduceTTF", "装备介绍:" + row.Describe);
}

void UIWeaponSetButtonVisible(Controls shown) {
  // Goes through all six, hiding those not asked for, so that nothing is left from the item shown
  // before.
  for (const std::string_view control : {kInset, kStrengthen, kSell, kPutOn, kTakeOff, kDetailsHint}) {
    mUIBagWeaponTips.SetVisible(control, std::ranges::count(shown, control) > 0);
  }
}

void OpenWeaponTips(const UnitId& unit, Controls controls) {
  Open(mUIBagWeaponTips, unit, "UIItemEquipmentImg");
  RefreshUIWeapon();
  UIWeaponSetButtonVisible(controls);
}

void DisableStrengthen(std::string_view reason) {
  mUIBagWeaponTips.SetEnabled("UIItemEquipmentStrengthenBtn", false);
  mUIBagWeaponTips.SetText("StrengthenHint", reason);
}

void OpenForWearing(const UnitId& unit, std::string_view action) {
  OpenWeaponTips(unit, {kStrengthen, kSell, action});
  // Equal levels already stop it: for a player of level 30, an item at 29 can be strengthened and
  // one at 30 cannot.
  if (ShownLevel() >= SysGetMySelfLevel()) DisableStrengthen("强化等级不能超过角色等级");
  // Comes last, so that its empty hint replaces the one about levels, which would make no sense
  // for such an item.
  if (!IsEquipment(ShownRow().ID)) {
    DisableStrengthen("");
    mUIBagWeaponTips.SetEnabled("UIItemEquipUpBtn", false);
  }
}

void RefreshUIBagEgg() {
  const ItemRow row = ShownRow();
  WriteName(mUIBagEggTips, "UIItemHeroEggNameTTF", row.Name, row.Quality);
  mUIBagEggTips.SetNumber("UIItemHeroEggPriceTTF", gItemSoldPrice);
  mUIBagEggTips.SetText("UIItemHeroEggIntroduceTTF", "物品介绍：" + row.Describe);
}

// Either the use button or the hint shows, never both.
void OpenEggTips(const UnitId& unit, bool usable) {
  Open(mUIBagEggTips, unit, "UIItemHeroEggImg");
  RefreshUIBagEgg();
  mUIBagEggTips.SetVisible("UIItemHeroEggUseLayer", usable);
  mUIBagEggTips.SetVisible("UnusableHint", !usable);
}

// Finds what the current hero wears of the given sort. There is no result without a hero or when
// nothing worn matches, and a worn item without static data is passed over.
std::optional<UnitId> SysGetShowEquipID(gItemSort sort) {
  const HeroEntry* hero = CurrentHero();
  if (hero == nullptr) return std::nullopt;
  for (const UnitId& worn : hero->equips) {
    const auto row = SysGetItemStaticByEquipID(worn);
    if (row && row->Sort == sort) return worn;
  }
  return std::nullopt;
}

// The first check that fails gives its message and nothing is sent. ThenClose closes the popup in
// either case.
void PutOn() {
  if (!mUIBagCurShowHeroID) return ToastShow("请选择英雄");
  const ItemRow row = ShownRow();
  if (SysGetMySelfLevel() < row.Level) return ToastShow("等级不够！");
  if (row.Type != gItemType::EQUIP) return ToastShow("该物品不可装备");
  SysNetPutOnEquipment(*mUIBagCurShowHeroID, mUITipsCurShowWeaponID,
                       SysGetShowEquipID(row.Sort).value_or(""));
  NetLoadingShow();
}

void TakeOff() {
  if (!mUIBagCurShowHeroID) return;
  SysNetGetOffEquipment(*mUIBagCurShowHeroID, mUITipsCurShowWeaponID);
  NetLoadingShow();
}

// Sends nothing itself. The item is handed over here because this popup closes right after.
void Sell() { UISysBagSaleTipShow(mUITipsCurShowWeaponID); }

void Use() {
  SysNetUseItem(mUITipsCurShowWeaponID);
  NetLoadingShow();
}

// Only marks the item for the tab's own logic; the player still has to choose a place. On other
// tabs it does nothing and shows no message.
void Inset() {
  if (CurrentBagTab() == enumUIBagPageIndex::INLAY) {
    LogicInlaySetTouchDiamondID(mUITipsCurShowWeaponID);
  } else if (CurrentBagTab() == enumUIBagPageIndex::MOHUN) {
    LogicMuhunSetTouchDiamondID(mUITipsCurShowWeaponID);
  } else {
    return;
  }
  ToastShow("请选择位置！");
}

void UIItemEquipmentStrengthenClick() {
  const gItemType type = ShownRow().Type;
  if (type != gItemType::EQUIP) return ToastShow("该物品不可强化");
  const int level = ShownLevel();
  // The cost is listed under the level to be reached: an item at level 4 looks up 5.
  const auto expense = SysGetShopIDFromStrengthenExponseTable(static_cast<int>(type), level + 1);
  const auto price = expense ? SysGetShopRow(*expense) : std::nullopt;
  // Reached when the next level has no cost entry, or when that entry has no shop row.
  if (!price) return ToastShow(GetErrTips(kStrengthenLimitCode));
  // Passes the present level, not the next one that the price was looked up for.
  UISysStrengthenConfirmTipShow(mUITipsCurShowWeaponID, type, level, price->Number);
}

std::string MakeStrengthenSuccessString() {
  const auto row = SysGetItemStaticByEquipID(mUITipsCurShowWeaponID);
  return row ? fmt::format("{}强化到{}级", row->Name, ShownLevel()) : "";
}

void UISysBagWeaponHide() { mUIBagWeaponTips.Hide(); }
void UISysBagEggHide() { mUIBagEggTips.Hide(); }

// The action runs first and the popup closes whatever came of it. The function pointer is captured
// by value, so the result can be kept as a handler.
auto ThenClose(void (*action)()) {
  return [action] {
    action();
    ClearUIBagWeaponTips();
  };
}

}  // namespace

void InitBagPopups() {
  // Strengthening is not wrapped in ThenClose, because its result is shown in this same popup.
  mUIBagWeaponTips.Bind({{"UIItemEquipUpClick", ThenClose(PutOn)},
                         {"UIItemEquipDownClick", ThenClose(TakeOff)},
                         {"UIItemEquipmentSaleClick", ThenClose(Sell)},
                         {"UIItemEquipInsetClick", ThenClose(Inset)},
                         {"UIItemEquipmentStrengthenClick", UIItemEquipmentStrengthenClick},
                         {"UIItemEquipmentCloseClick", UISysBagWeaponHide}});
  mUIBagEggTips.Bind({{"UIItemHeroEggUseClick", ThenClose(Use)},
                      {"UIItemHeroEggSaleClick", ThenClose(Sell)},
                      {"UIItemHeroEggCloseClick", UISysBagEggHide}});
}

void UISysBagWeaponUpShow(const UnitId& unit) { OpenForWearing(unit, kPutOn); }
void UISysBagWeaponDownShow(const UnitId& unit) { OpenForWearing(unit, kTakeOff); }
// Names no button, so the popup only informs.
void UISysBagEquip1Show(const UnitId& unit) { OpenWeaponTips(unit, {kDetailsHint}); }
void UISysBagWuhunAndDiamondShow(const UnitId& unit) { OpenWeaponTips(unit, {kInset, kSell}); }
void UISysBagEggShow(const UnitId& unit) { OpenEggTips(unit, true); }
void UISysBagUnuseItemShow(const UnitId& unit) { OpenEggTips(unit, false); }

void LogicConfirmStrengthen(const UnitId& equipment, gItemType type, int level) {
  SysNetStrengthen(equipment, static_cast<int>(type), level);
  // Disabled without waiting for the answer, so that a second press cannot send the same request
  // again.
  DisableStrengthen("重新打开本页可再次强化");
}

void ShowStrengthened() {
  // The popup may have been closed before the answer came, and then there is no message either.
  if (!mUIBagWeaponTips.Shown()) return;
  ToastShow(MakeStrengthenSuccessString());
  // Renews the texts only. The button stays as DisableStrengthen left it.
  RefreshUIWeapon();
  ShowGain(mUIBagWeaponTips);
}

// Hides both without asking which is open, so Open and ThenClose can call it at any time.
void ClearUIBagWeaponTips() {
  UISysBagWeaponHide();
  UISysBagEggHide();
}

}  // namespace game
