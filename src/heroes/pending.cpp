// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "heroes/bag_screen.h"
#include "heroes/hero_popup.h"

namespace game {

void UIBagInlayClick() {}
void UISysBagHeroTipShow(const UnitId&, std::optional<bool>) {}
void SysBagShow() {}
void SysBagShowSouls() {}
void SysBagShowInlay() {}
void LogicConfirmStrengthen(const UnitId&, gItemType, int) {}

}  // namespace game
