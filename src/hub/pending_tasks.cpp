// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"

namespace game {

void PlayerGuideShow(PlayerGuideKey) {}
void PlayerGuideShowOnce(PlayerGuideKey) {}
void LogicTaskMonsterKill(const BagList&) {}
void LogicTaskMonsterKill(int, int) {}
void LogicTaskItemGet(const BagList&) {}
void SetContinueAutoWay(bool, int) {}

}  // namespace game
