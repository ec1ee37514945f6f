// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"

namespace game {

void UISysHeroEggShow() {}
void SysCopyCombineShow() {}
void UIBossAwardFormula() {}

}  // namespace game
