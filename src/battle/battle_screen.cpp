#include "battle/battle_screen.h"

namespace game {

void LogicSetBattleWinAward(AwardMap /*awards*/) {}
void SetBattleResult(CGBeginBattleStatusCode /*status*/) {}
void UISysBattleShow(const BagList& /*enemies*/) {}
void UISysBattleHide() {}

}  // namespace game
