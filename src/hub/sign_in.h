#pragma once

namespace game {

void UISysSignInShow();
// Marks the claimable day, if there is one, as received.
void SignInSetRewardState();

}  // namespace game
