#pragma once

#include "core/bag.h"

// The item-information popup. Its other three modes are in core/features.h.
namespace game {

// A gem of the bag, with the button that leads to the inlay tab.
void UISysShopInlayShow(const UnitId& gem);

}  // namespace game
