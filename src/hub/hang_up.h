#pragma once

#include <optional>

namespace game {

// The timer kind of the current hang-up.
std::optional<int> LogicOfflineGetTimerID();
void UISysOffLineShow();
void UISysOfflineAwardShow();

}  // namespace game
