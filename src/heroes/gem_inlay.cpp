// The inlay tab: choose an equipment, choose a gem, tap a socket.
#include "core/confirm_box.h"
#include "core/features.h"
#include "core/power.h"
#include "heroes/bag_popups.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/bag_widgets.h"
#include "heroes/modules.h"
#include "heroes/paged_list.h"
#include "heroes/socket_ring.h"

namespace game {
namespace {

constexpr std::string_view kOwner = "UIInlayItemLeftLayer";
constexpr std::string_view kPageLayout = "ccbitem/UIItemInlay";
constexpr int kSlotsPerPage = 8;

// The chosen equipment is kept as an id and not as a pointer. It is looked up again at each use,
// so a change of the bag in between cannot leave a dangling entry here.
struct State {
  View pane;
  std::optional<UnitId> mUICurShowEquipID;
  SocketRing sockets{"UIItemIay"};
} state;

// Null when there is no pane, when nothing is chosen, or when the chosen id is no longer in the
// bag.
const EquipEntry* ShownEquipment() {
  return state.pane && state.mUICurShowEquipID ? Find(gBagEquip, *state.mUICurShowEquipID) : nullptr;
}

void UISysInlayRefreshLeftPart() {
  const EquipEntry* equipment = ShownEquipment();
  if (equipment == nullptr) return;
  // An equipment without a row is drawn from a blank one, so its sockets and power still appear.
  const ItemRow row = SysGetItemStaticByEquipID(equipment->id).value_or(ItemRow{});
  ShowIcon(state.pane, "UIItemIayEquip", row.Lookface);
  state.pane.SetVisible("ChooseHint", false);
  state.sockets.Draw(equipment->gGems);
  state.pane.SetNumber("UIItemIayFightTTF2", SysGetEquipTotalFight(equipment->id));
  SetBagName(row.Name);
}

// Starts the left side over without a chosen equipment. A gem that waits in `sockets` is kept, and
// Attach shows its hints on the new pane.
void UIInlayItemLeftInit() {
  state.mUICurShowEquipID.reset();
  state.pane = SysBagAddLeftItem("ccbitem/UIItemIay");
  state.sockets.Attach(state.pane);
}

// The id is stored first, because the refresh draws from it. The refresh also reloads the list
// whose tap is still being handled.
void LogicInlayOnSelectEquip(const UnitId& equipment) {
  state.mUICurShowEquipID = equipment;
  UISysInlayRefresh();
}

PagedList InlayTableView{{.holder = "UIInlayEquipLayer",
                          .page_layout = kPageLayout,
                          .slots_per_page = kSlotsPerPage,
                          .read = [] { return EntriesOfType(gBagEquip, gItemType::EQUIP); },
                          .tap = LogicInlayOnSelectEquip}};
PagedList InlayDiamondTableView{{.holder = "UIInlayDiamondLayer",
                                 .page_layout = kPageLayout,
                                 .slots_per_page = kSlotsPerPage,
                                 .read = [] { return EntriesOfType(gBagGoods, gItemType::DIAMOND); },
                                 .tap = UISysBagWuhunAndDiamondShow}};

void UIInlayItemRightInit() {
  const View lists = SysBagAddRightItem("ccbitem/UIItemBag2");
  InlayTableView.Build(lists);
  InlayDiamondTableView.Build(lists);
}

void UIInlayConfirmTipShow(int socket) {
  const EquipEntry* equipment = ShownEquipment();
  if (equipment == nullptr) return;
  // TakeChoice uses the gem up, so it comes after the check for an equipment: a tap with none
  // shown leaves the gem waiting.
  const auto choice = state.sockets.TakeChoice();
  if (!choice) return;
  // With gems {7, 0, 0, 0, 0}, where 7 has a row, socket 1 asks about replacing and socket 2 about
  // a plain inlay.
  const auto ask = StoneIn(equipment->gGems, socket) ? UISysInlayReplaceTipShow : UISysInlayConfirmTipShow;
  ask(equipment->id, *choice, socket);
}

void UIItemIayEquipClick() {
  if (const EquipEntry* equipment = ShownEquipment()) UISysBagEquip1Show(equipment->id);
}

void UIItemIayShopClick() {
  UISysShopShow();
  SysBagHide();
}

}  // namespace

void InitGemInlay() {
  state = {};
  Bind(kOwner, {{"UIItemIayEquipClick", UIItemIayEquipClick}, {"UIItemIayShopClick", UIItemIayShopClick}});
  BindNumbered(kOwner, "UIItemIayDiamond{}Click", kSocketCount, UIInlayConfirmTipShow);
}

void UISysInlayShow() {
  UIInlayItemLeftInit();
  UIInlayItemRightInit();
}

// The lists go first, because that step may drop the chosen equipment and load an empty left side,
// which the second step then leaves alone.
void UISysInlayRefresh() {
  UISysInlayRefreshTableview();
  UISysInlayRefreshLeftPart();
}

void UISysInlayRefreshTableview() {
  if (!state.pane) return;
  InlayTableView.Reload();
  InlayDiamondTableView.Reload();
  // A choice that is no longer found has left the bag. Testing for a choice first keeps reloads
  // without one from loading the left layout again.
  if (state.mUICurShowEquipID && ShownEquipment() == nullptr) {
    UIInlayItemLeftInit();
    SetBagName("");
  }
}

void LogicInlaySetTouchDiamondID(const UnitId& gem) { state.sockets.Choose(gem); }

}  // namespace game
