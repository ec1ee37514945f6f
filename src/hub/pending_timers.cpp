// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"

namespace game {

void LogicOfflineTick(int, int, int) {}
void LogicRecoverEnergyTick(int, int, int) {}

}  // namespace game
