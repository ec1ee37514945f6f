// The soul tab: choose a hero, choose a soul, tap a socket. Also the stand-alone page about souls.
#include "core/confirm_box.h"
#include "core/power.h"
#include "heroes/bag_popups.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/bag_widgets.h"
#include "heroes/hero_popup.h"
#include "heroes/hero_strip.h"
#include "heroes/modules.h"
#include "heroes/paged_list.h"
#include "heroes/socket_ring.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr std::string_view kOwner = "UIItemMuhonLayer";

Screen mMuhonLayer{"ccbbag/UIMuhon", "UIMuhonLayer"};

// Holds no hero of its own: the tab works on the bag's current hero.
struct State {
  View pane;
  SocketRing sockets{"UIItemMuhon"};
} state;

// The page layout is shared with the item grid, which uses 16 slots of it where this list uses up
// to 20. Amounts sit right at the icon's corner, as no offset is given.
PagedList MohunTableView{{.holder = "UIItemBagMohunGridLayer",
                          .page_layout = "ccbitem/UIItemGrid",
                          .slots_per_page = 20,
                          .amount = PagedList::AmountStyle{.font_size = 20},
                          .read = [] { return EntriesOfType(gBagGoods, gItemType::MOHUN); },
                          .tap = UISysBagWuhunAndDiamondShow}};

// Loads the left side without drawing the hero; UISysMohunShow does that afterwards.
void UIMohunItemLeftInit() {
  state.pane = SysBagAddLeftItem("ccbitem/UIItemMuhon");
  state.sockets.Attach(state.pane);
  AddBagHeroStrip(*state.pane.Node("UIItemMuhonHeroLayer"));
}

void UIMohunItemRightInit() { MohunTableView.Build(SysBagAddRightItem("ccbitem/UIItemBag3")); }

void UIMuhunConfirmTipShow(int socket) {
  const HeroEntry* hero = CurrentHero();
  if (hero == nullptr) return;
  // The soul is taken only once there is a hero, so a tap without one leaves it waiting. From here
  // on it is used up, and another try needs a new choice.
  const auto choice = state.sockets.TakeChoice();
  if (!choice) return;
  if (const auto present = StoneIn(hero->gGems, socket)) {
    // The soul in the socket is named by its item id, the new one by its unit id in the bag.
    UISysMohunReplaceTipShow(hero->id, present->ID, *choice, socket);
  } else {
    UISysMohunConfirmTipShow(hero->id, *choice, socket);
  }
}

void UIItemMuhonClick() {
  // Opened from here, the popup hides its sell control.
  if (mUIBagCurShowHeroID) UISysBagHeroTipShow(*mUIBagCurShowHeroID, false);
}

// The stand-alone page is shown and hidden without touching the tab's state.
void UISysMuhonShow() { mMuhonLayer.Show(); }
void UISysMuhonHide() { mMuhonLayer.Hide(); }

}  // namespace

void InitSoulInlay() {
  // Also drops a soul that is still waiting for a socket.
  state = {};
  Bind(kOwner, {{"UIItemMuhonClick", UIItemMuhonClick}});
  BindNumbered(kOwner, "UIItemMuhonDiamond{}Click", kSocketCount, UIMuhunConfirmTipShow);
  mMuhonLayer.Bind({{"UIMuhonCloseClick", UISysMuhonHide}});
  native::Offer("UISysMuhonShow", UISysMuhonShow);
}

// The left side comes before the drawing, because its hero strip settles which hero is current.
void UISysMohunShow() {
  UIMohunItemLeftInit();
  UIMohunItemRightInit();
  UISysMohunRefreshLeftItem();
}

void UISysMohunRefresh() {
  UISysMohunRefreshTableview();
  UISysMohunRefreshLeftItem();
}

void UISysMohunRefreshTableview() { MohunTableView.Reload(); }

// Does nothing without a pane or a current hero. A hero without a row is drawn from a blank one,
// with sockets and power still filled in.
void UISysMohunRefreshLeftItem() {
  const HeroEntry* hero = CurrentHero();
  if (!state.pane || hero == nullptr) return;
  const ItemRow row = SysGetItemStaticByHeroID(hero->id).value_or(ItemRow{});
  ShowIcon(state.pane, "UIItemMuhonShowImg2", row.Lookface);
  state.sockets.Draw(hero->gGems);
  state.pane.SetNumber("UIItemMuhonFightTTF2", SysGetHeroTotalFight(hero->id));
  SetBagName(row.Name, row.Quality);
}

// A second choice replaces the first.
void LogicMuhunSetTouchDiamondID(const UnitId& soul) { state.sockets.Choose(soul); }

}  // namespace game
