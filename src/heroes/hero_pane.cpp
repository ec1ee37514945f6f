// The hero among its six equipment slots: as a figure on the equipment tab, as numbers on the hero tab.
#include <algorithm>

#include "core/power.h"
#include "core/widgets.h"
#include "engine/log.h"
#include "heroes/bag_popups.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/bag_widgets.h"
#include "heroes/hero_strip.h"
#include "heroes/modules.h"

namespace game {
namespace {

constexpr int kEquipIconTag = 10;
constexpr int kEquipQualityIconTag = 11;
// In the order of their buttons.
constexpr std::array kSlots{gItemSort::WEAPON,   gItemSort::RING,   gItemSort::HAT,
                            gItemSort::NECKLACE, gItemSort::ARMOUR, gItemSort::SHOE};
constexpr int kSlotCount = kSlots.size();

// SysBagRoleShow loads it, and SysBagRoleRefresh does nothing before that.
View pane;

std::string SlotButton(int slot) { return Numbered("UIItemRoleattributeWeapon{}Btn", slot); }

// The item's sort picks the button. A sort that is not in kSlots is logged and skipped, so the
// hero's other equipment is still drawn.
void DrawWorn(const ItemRow& item) {
  const auto slot = std::ranges::find(kSlots, item.Sort);
  if (slot == kSlots.end()) {
    engine::log::Warning("Item {} fits no equipment slot", item.ID);
    return;
  }
  // The index counts from 0 and the button names from 1: RING, at index 1, goes on button 2.
  const auto button = pane.Node(SlotButton(static_cast<int>(slot - kSlots.begin()) + 1));
  const auto [icon, frame] =
      AddFramedIcon(*button, item.Lookface, item.Quality, button->ContentSize().Centre());
  icon->SetTag(kEquipIconTag);
  frame->SetTag(kEquipQualityIconTag);
}

void SysBagRoleClearIcon() {
  for (int slot = 1; slot <= kSlotCount; ++slot) pane.Emptied(SlotButton(slot));
}

// The slots are emptied first, because DrawWorn only adds icons. Otherwise equipment taken off
// would stay visible and new icons would pile up on old ones.
void RefreshBagHeroIcon(const HeroEntry& hero) {
  SysBagRoleClearIcon();
  for (const UnitId& worn : hero.equips) {
    const auto item = SysGetItemStaticByEquipID(worn);
    if (item && item->Type == gItemType::EQUIP) DrawWorn(*item);
  }
}

void RefreshBagHeroAction(const UnitId& hero) {
  AddHeroFigure(*pane.Emptied("UIItemRoleattributeRoleLayer"), hero);
}

// Slot 1 stands for kSlots[0], the weapon, and slot 6 for kSlots[5], the shoes. A tap on a slot
// where nothing is worn does nothing.
void OnSlotClick(int slot) {
  if (!mUIBagCurShowHeroID) return;
  if (const auto worn = SysGetHeroCurEquip(*mUIBagCurShowHeroID, kSlots.at(slot - 1))) {
    UISysBagWeaponDownShow(*worn);
  }
}

}  // namespace

void InitHeroPane() {
  pane = {};
  BindNumbered("UIItemRoleattributeLayer", "UIItemRoleattributeWeapon{}Click", kSlotCount, OnSlotClick);
}

void SysBagRoleShow() {
  pane = SysBagAddLeftItem("ccbitem/UIItemRoleattribute");
  pane.SetVisible("UIItemHeroLayer", CurrentBagTab() == enumUIBagPageIndex::HERO);
  // The strip comes before the refresh, because building one settles which hero is current, and
  // the refresh draws that hero.
  AddBagHeroStrip(*pane.Node("UIItemRoleattributeHeroLayer"));
  SysBagRoleRefresh();
}

void SysBagRoleRefresh() {
  const HeroEntry* hero = CurrentHero();
  if (!pane || hero == nullptr) return;
  const ItemRow row = SysGetItemStaticByHeroID(hero->id).value_or(ItemRow{});
  SetBagName(row.Name, row.Quality);
  pane.SetNumber("UIItemRoleattributeFightTTF2", SysGetHeroTotalFight(hero->id));
  // The tab decides between numbers and figure, while the six slots are drawn on either.
  if (CurrentBagTab() == enumUIBagPageIndex::HERO) {
    RefreshBagHeroAttr(pane, hero->id);
  } else {
    RefreshBagHeroAction(hero->id);
  }
  RefreshBagHeroIcon(*hero);
}

}  // namespace game
