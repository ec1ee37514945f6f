#pragma once

#include "core/bag.h"

// The equipment popup and the egg popup. Opening either closes whichever is open.
namespace game {

// The equipment popup: to put on, to take off, only to look, and for a gem or soul.
void UISysBagWeaponUpShow(const UnitId& unit);
void UISysBagWeaponDownShow(const UnitId& unit);
void UISysBagEquip1Show(const UnitId& unit);
void UISysBagWuhunAndDiamondShow(const UnitId& unit);
// Tells of the new level of the equipment popup's item, if that popup is open.
void ShowStrengthened();

// The egg popup, with and without its use control.
void UISysBagEggShow(const UnitId& unit);
void UISysBagUnuseItemShow(const UnitId& unit);

void ClearUIBagWeaponTips();

}  // namespace game
