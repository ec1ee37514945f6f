// Stand-ins until the owner is built.
#include "hub/hang_up.h"
#include "hub/sign_in.h"

namespace game {

std::optional<int> LogicOfflineGetTimerID() { return std::nullopt; }
void UISysOffLineShow() {}
void UISysOfflineAwardShow() {}
void UISysSignInShow() {}

}  // namespace game
