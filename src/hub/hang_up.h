#pragma once

#include <optional>

// The hang-up: a paid idle period that yields experience.
namespace game {

// The timer kind of the hang-up that is running or waits for its harvest.
std::optional<int> LogicOfflineGetTimerID();
int LogicOfflineGetLeftTime();
// The hang-up belongs to its role.
void ForgetHangUp();

void UIMainpageRefreshOfflineLeftTime(int seconds);

void UISysOffLineShow();
void UISysOfflineAwardShow();

}  // namespace game
