#pragma once

#include <functional>

#include "battle/awards.h"
#include "battle/battle_status.h"
#include "battle/units.h"
#include "core/bag.h"

namespace game {

// For the win screen of the battle that is about to be shown. They are dropped with its screen.
void LogicSetBattleWinAward(AwardMap awards);
void SetBattleResult(CGBeginBattleStatusCode status);

// Both do nothing while a battle is shown.
void UISysBattleShow(const BagList& enemies);
// The opening story's battle. The player's side loses it, and `on_finish` runs in place of a result screen.
void UISysCGBattleShow(BattleUnits units, std::function<void()> on_finish);
void UISysBattleHide();

}  // namespace game
