// The items that nobody wears, with the balances and the sort button.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "heroes/bag_popups.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/item_popup.h"
#include "heroes/modules.h"
#include "heroes/paged_list.h"

namespace game {
namespace {

constexpr int kFirstLocation = 101;

// Location 101 becomes place 0, and 117 becomes place 16, the first slot of the second page at 16
// slots a page. Lower locations are left out, and unused ones stay as gaps. Of two goods at one
// location, the later one read replaces the other.
ListEntries GoodsByLocation() {
  ListEntries entries;
  for (const auto& [id, goods] : gBagGoods) {
    if (goods.gLocation < kFirstLocation) continue;
    entries[goods.gLocation - kFirstLocation] = {id, goods.gItemId, goods.gAmount};
  }
  return entries;
}

// The item's type picks the popup. Equipment also triggers its player guide, once the popup has
// been asked for.
void LogicBagOnTouchCell(const UnitId& unit) {
  switch (SysGetItemStaticByEquipID(unit).value_or(ItemRow{}).Type) {
    case gItemType::EGG:
      return UISysBagEggShow(unit);
    case gItemType::EQUIP:
      UISysBagWeaponUpShow(unit);
      return PlayerGuideShowOnce(PlayerGuideKey::Equipment);
    case gItemType::DIAMOND:
      return UISysShopInlayShow(unit);
    default:
      return UISysBagUnuseItemShow(unit);
  }
}

View pane;
PagedList BagEquipTableView{{.holder = "UIItemBag1ShowLayer",
                             .page_layout = "ccbitem/UIItemGrid",
                             .slots_per_page = 16,
                             .bounce = false,
                             .icon_in_slot = true,
                             .amount = PagedList::AmountStyle{.font_size = 22, .offset = {-5, -5}},
                             .read = GoodsByLocation,
                             .tap = LogicBagOnTouchCell}};

// Only sends the request. The grid keeps its order until gBagGoods holds new locations and
// RefreshBagHeroBagView reads them.
void UIItemBag1MenuSortoutClick() {
  SysNetCleanUpPack();
  NetLoadingShow();
}

}  // namespace

void InitItemGrid() {
  pane = {};
  Bind("UIItemBag1Layer", {{"UIItemBag1MenuSortoutClick", UIItemBag1MenuSortoutClick}});
}

void SysBagRoleRightItemShow() {
  pane = SysBagAddRightItem("ccbitem/UIItemBag1");
  // The list and the balances both write into the pane's nodes, so the pane is loaded before them.
  BagEquipTableView.Build(pane);
  SysBagRoleGoldCoinRefresh();
}

// Does nothing until the grid has been built.
void RefreshBagHeroBagView() { BagEquipTableView.Reload(); }

void SysBagRoleGoldCoinRefresh() {
  pane.SetNumber("UIItemBag1GoldTTF", SysGetMySelfGold());
  pane.SetNumber("UIItemBag1GemTTF", SysGetMySelfGems());
}

}  // namespace game
