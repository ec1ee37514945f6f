#pragma once

#include "core/bag.h"

// The panes of the bag's tabs. The shell shows them; a refresh draws the current hero, and does nothing
// while its pane is not there.
namespace game {

// hero_pane.cpp: the left pane of the equipment and hero tabs.
void SysBagRoleShow();
void SysBagRoleRefresh();

// item_grid.cpp: the right pane of those two and of cultivation.
void SysBagRoleRightItemShow();
void RefreshBagHeroBagView();
void SysBagRoleGoldCoinRefresh();

// cultivation.cpp
void UISysBagCultivateShow();
void SysBagCultivateRefresh();

// gem_inlay.cpp
void UISysInlayShow();
void UISysInlayRefresh();
void UISysInlayRefreshTableview();
void LogicInlaySetTouchDiamondID(const UnitId& gem);

// soul_inlay.cpp
void UISysMohunShow();
void UISysMohunRefresh();
void UISysMohunRefreshTableview();
void UISysMohunRefreshLeftItem();
void LogicMuhunSetTouchDiamondID(const UnitId& soul);

}  // namespace game
