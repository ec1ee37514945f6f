/*
 * Runs the bag's shell from a table with one row per tab. A tap finds its row, moves the button
 * highlight, makes the row current and calls its show function, which loads panes back into the
 * shell through SysBagAddLeftItem and SysBagAddRightItem. The current row doubles as the sign that
 * the bag is open: showing a tab sets it, and the layer's removal clears it. The chosen hero is
 * kept apart in mUIBagCurShowHeroID, which the panes read whenever they redraw.
 */
#include "heroes/bag_screen.h"

#include <algorithm>

#include "core/features.h"
#include "heroes/bag_popups.h"
#include "heroes/bag_tabs.h"
#include "heroes/bag_widgets.h"
#include "heroes/hero_strip.h"
#include "heroes/modules.h"

namespace game {
namespace {

using enum enumUIBagPageIndex;

struct Tab {
  enumUIBagPageIndex index;
  std::string_view button;
  PlayerGuideKey guide;
  bool has_grid;  // the tabs that have it keep one grid between them
  void (*show)();
  // Null for INLAY. SysBagRefresh calls it only behind has_grid, which that row lacks.
  void (*draw_hero)();
};

constexpr std::array<Tab, 5> kTabs{{
    {EQUIP, "UIBagBagBtn", PlayerGuideKey::OpenBag, true, SysBagRoleShow, SysBagRoleRefresh},
    {HERO, "UIBagHeroBtn", PlayerGuideKey::BagHero, true, SysBagRoleShow, SysBagRoleRefresh},
    {CULTIVATE, "UIBagFosterBtn", PlayerGuideKey::Cultivate, true, UISysBagCultivateShow,
     SysBagCultivateRefresh},
    {MOHUN, "UIBagMuhonBtn", PlayerGuideKey::Wuhun, false, UISysMohunShow, UISysMohunRefreshLeftItem},
    {INLAY, "UIBagInlayBtn", PlayerGuideKey::Inlay, false, UISysInlayShow, nullptr},
}};

Screen mUISysBagLayer{"ccbbag/UIBag", "UIBagMenuLayer"};

struct State {
  const Tab* tab = nullptr;  // exactly while the bag is shown
  // Kept so that ShowBagGain can play on whichever left pane was loaded last.
  View left_pane;
} state;

void LogicBagChangePageState(const Tab& tab, bool selected) {
  mUISysBagLayer.SetSelected(tab.button, selected);
}

// Does nothing for the tab already shown, so a second tap does not rebuild its panes. The grid is
// built only on coming from a tab without one: EQUIP to HERO keeps it, MOHUN to HERO builds it
// again.
void SysBagItemShow(enumUIBagPageIndex index) {
  if (CurrentBagTab() == index) return;
  const bool had_grid = state.tab != nullptr && state.tab->has_grid;
  if (state.tab != nullptr) LogicBagChangePageState(*state.tab, false);
  // The result needs no end check because each enumerator has a row. The tab is set before show()
  // runs, so CurrentBagTab() already gives the new tab there.
  state.tab = &*std::ranges::find(kTabs, index, &Tab::index);
  LogicBagChangePageState(*state.tab, true);
  state.tab->show();
  if (state.tab->has_grid && !had_grid) SysBagRoleRightItemShow();
}

void SwitchTo(enumUIBagPageIndex index) {
  if (!mUISysBagLayer.Shown()) return;
  SysBagItemShow(index);
  if (index != EQUIP) PlayerGuideShowOnce(state.tab->guide);
}

void LogicBagOnTouchHeroCell(const UnitId& hero) {
  // The id must be set first, since the redraw looks the hero up through it.
  mUIBagCurShowHeroID = hero;
  state.tab->draw_hero();
}

void UIBagMenuCloseClick() {
  SysBagHide();
  MainPageShow();
  PlayerGuideShowOnce(PlayerGuideKey::CloseBag);
}

// Runs on the layer's removal, so the state goes with the view whichever way the bag was closed.
void ClearUIBag() {
  state = {};
  mUIBagCurShowHeroID.reset();
  ClearUIBagWeaponTips();
}

}  // namespace

void InitBagScreen() {
  state = {};
  mUISysBagLayer.Bind({{"UIBagMenuCloseClick", UIBagMenuCloseClick},
                       {"UIBagMenuhelpClick", [] { PlayerGuideShow(state.tab->guide); }},
                       {"UIBagBagClick", [] { SwitchTo(EQUIP); }},
                       {"UIBagHeroClick", [] { SwitchTo(HERO); }},
                       {"UIBagFosterClick", [] { SwitchTo(CULTIVATE); }},
                       {"UIBagMuhonClick", [] { SwitchTo(MOHUN); }},
                       {"UIBagInlayClick", UIBagInlayClick}});
  mUISysBagLayer.OnRemoved(ClearUIBag);
}

void SysBagShow() {
  // EQUIP is opened only when Show() returns true. Callers that want another tab switch
  // afterwards, and SwitchTo checks again that the layer is shown.
  if (mUISysBagLayer.Show()) SysBagItemShow(EQUIP);
}

void SysBagShowSouls() {
  SysBagShow();
  SwitchTo(MOHUN);
}

void SysBagShowInlay() {
  SysBagShow();
  SwitchTo(INLAY);
}

void SysBagHide() { mUISysBagLayer.Hide(); }

void SysBagRefresh() {
  if (state.tab == nullptr) return;
  if (state.tab->has_grid) {
    state.tab->draw_hero();
    RefreshBagHeroHeroView();
    RefreshBagHeroBagView();
    SysBagRoleGoldCoinRefresh();
  } else if (state.tab->index == INLAY) {
    UISysInlayRefreshTableview();
  } else {
    UISysMohunRefreshTableview();
  }
}

std::optional<enumUIBagPageIndex> CurrentBagTab() {
  return state.tab == nullptr ? std::nullopt : std::optional(state.tab->index);
}

bool BagTabHasGrid() { return state.tab != nullptr && state.tab->has_grid; }

// Searches the bag at each call instead of keeping a pointer, so a hero that has left the bag
// gives null.
const HeroEntry* CurrentHero() {
  return mUIBagCurShowHeroID ? Find(gBagHero, *mUIBagCurShowHeroID) : nullptr;
}

void UIBagInlayClick() { SwitchTo(INLAY); }

void ShowBagGain() { ShowGain(state.left_pane); }

View SysBagAddLeftItem(std::string_view layout) {
  return state.left_pane = View::Load(layout, *mUISysBagLayer.Emptied("mBagRoleParentNode"));
}

View SysBagAddRightItem(std::string_view layout) {
  return View::Load(layout, *mUISysBagLayer.Emptied("mBagItemRightNode"));
}

void SetBagName(std::string_view name, std::optional<int> quality) {
  if (quality) {
    WriteName(mUISysBagLayer, "UIBagNameTTF", name, *quality);
  } else {
    mUISysBagLayer.SetText("UIBagNameTTF", name);
  }
}

void AddBagHeroStrip(Node& holder) {
  BagHeroTableViewLayer::create(holder, {.tap = LogicBagOnTouchHeroCell});
}

}  // namespace game
