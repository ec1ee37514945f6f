// The answers to the bag's requests. Those of cultivation are with its tab.
#include "core/features.h"
#include "core/overlays.h"
#include "core/status.h"
#include "heroes/bag_popups.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/formation.h"
#include "heroes/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

// Comes before the answer of every action that changed the bag, and leaves the redrawing to that.
void RefreshBagJsonCallBack(int status) {
  // After a failure the old goods stay, but the loading sign still goes.
  if (const auto list = status == SUCCESS_CODE ? SysGetGoods() : std::nullopt) {
    ParseBagJson(*list);
    LogicTaskItemGet(*list);
  }
  NetLoadingHide();
}

void BagSortCallBack(int status) {
  if (status == SUCCESS_CODE) RefreshBagHeroBagView();
  NetLoadingHide();
}

// Serves both taking off and using an item, which need no more than a new drawing of the bag.
void RedrawOnSuccess(int status) {
  if (Succeeded(status)) SysBagRefresh();
}

void UIEquipPutOnCallBack(int status) {
  if (!Succeeded(status)) return;
  SysBagRefresh();
  ShowBagGain();
}

void UIEquipSellCallBack(int status) {
  if (!Succeeded(status)) return;
  SysBagRefresh();
  // A sale redraws the formation as well, unlike the other answers here.
  RefreshFormationHeroView();
  RefreshUIFormationAllHero();
}

void UIStrengthenCallBack(int status) {
  if (!Succeeded(status)) return;
  // Reads the level from gBagEquip, so the message names the new level only if the goods were
  // parsed before this answer.
  ShowStrengthened();
  SysBagRefresh();
}

void UIInlayCallBack(int status) {
  // The player may have changed tabs while the request was under way, and then this page is left
  // alone. Succeeded comes first in the test, so it sees the status on whatever tab.
  if (!Succeeded(status) || CurrentBagTab() != enumUIBagPageIndex::INLAY) return;
  UISysInlayRefresh();
  ShowBagGain();
}

void UIMuhonCombineCallBack(int status) {
  // As with the inlay, the answer is drawn only if its tab is still the current one.
  if (!Succeeded(status) || CurrentBagTab() != enumUIBagPageIndex::MOHUN) return;
  UISysMohunRefresh();
  ShowBagGain();
}

}  // namespace

// The names are what the answers are offered under, so each must stay as it is even if its
// function is renamed. Two of them share RedrawOnSuccess.
void InitBagAnswers() {
  native::Offer("RefreshBagJsonCallBack", RefreshBagJsonCallBack);
  native::Offer("BagSortCallBack", BagSortCallBack);
  native::Offer("UIEquipPutOnCallBack", UIEquipPutOnCallBack);
  native::Offer("UIEquipPutOffCallBack", RedrawOnSuccess);
  native::Offer("UIEquipSellCallBack", UIEquipSellCallBack);
  native::Offer("UIStrengthenCallBack", UIStrengthenCallBack);
  native::Offer("UIItemUseCallBack", RedrawOnSuccess);
  native::Offer("UIInlayCallBack", UIInlayCallBack);
  native::Offer("UIMuhonCombineCallBack", UIMuhonCombineCallBack);
}

}  // namespace game
