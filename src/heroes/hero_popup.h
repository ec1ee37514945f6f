#pragma once

#include <optional>

#include "core/bag.h"

namespace game {

// An open popup is redrawn for the hero, and keeps its sell control as it is unless told otherwise.
void UISysBagHeroTipShow(const UnitId& hero, std::optional<bool> can_sell = {});

}  // namespace game
