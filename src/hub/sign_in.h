#pragma once

namespace game {

void UISysSignInShow();
// As the reward button opens it: shows the states known, then asks for today's.
void UISysSignInShowToday();
// Marks the claimable day, if there is one, as received.
void SignInSetRewardState();
// The days are their role's.
void ForgetSignIn();

}  // namespace game
