// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"

namespace game {

void SysBagShow() {}
void UISysFormationShow() {}
void SysBagShowSouls() {}
void SysBagShowInlay() {}
void LogicConfirmStrengthen(const UnitId&, gItemType, int) {}

}  // namespace game
