#pragma once

namespace game {

// The status of the begin-battle and sweep answers. The first two are a battle's outcome.
enum CGBeginBattleStatusCode : int {
  CGBeginBattleStatusCodeFailed,
  CGBeginBattleStatusCodeSuccess,
  CGBeginBattleStatusCodeCopyNotExits,
  CGBeginBattleStatusCodeLevelNotEnough,
  CGBeginBattleStatusCodeStrengthNotEnough,
  CGBeginBattleStatusCodeNotHero,
  CGBeginBattleStatusCodeBagFull,
  CGBeginBattleStatusCodeNoPass,
};

}  // namespace game
