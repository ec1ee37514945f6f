#pragma once

#include "battle/awards.h"
#include "battle/battle_status.h"
#include "core/bag.h"

namespace game {

// For the win screen of the battle that is about to be shown. They are dropped with its screen.
void LogicSetBattleWinAward(AwardMap awards);
void SetBattleResult(CGBeginBattleStatusCode status);
// Does nothing while a battle is shown.
void UISysBattleShow(const BagList& enemies);
void UISysBattleHide();

}  // namespace game
