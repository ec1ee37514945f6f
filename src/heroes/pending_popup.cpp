// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"

namespace game {

void UISysCommonItemShow(int) {}
void UISysShopBuyItemShow(int) {}
void UISysBossAwardShow(int, bool) {}

}  // namespace game
