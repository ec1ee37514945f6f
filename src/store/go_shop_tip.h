#pragma once

#include <string_view>

namespace game {

// The box that sends a player who lacks an item to the shop.
void UISysGoShopTipShow(std::string_view text);
void UISysGoShopTipHide();

}  // namespace game
