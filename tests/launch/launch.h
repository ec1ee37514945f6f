#pragma once

#include "support/game.h"

namespace test {

inline constexpr const char* kLoading = "ccblogin/UIProgressLoading";
inline constexpr const char* kMenu = "ccblogin/UILoginMenu";
inline constexpr const char* kRoleScreen = "ccblogin/UICreateRole";
inline constexpr const char* kToast = "ccblogin/UIToast";
inline constexpr const char* kDialog = "ccbbag/UIBagBreak";

// The login menu with the realm's server list, and the realm silent from there on.
inline void OpenHeldMenu(Game& game) {
  game.Do("run steps/login_menu.play\nhold on");
  game.Sent();
}

}  // namespace test
