#pragma once

namespace game {

void UISysSignInShow();
// As the reward button opens it: shows the states known, then asks for today's.
void UISysSignInShowToday();
// Asks for the day states, unless today's are already asked for. Until they come, nothing can be claimed.
void AskForSignInDays();
// Marks the claimable day, if there is one, as received.
void SignInSetRewardState();
// The days belong to their role.
void ForgetSignIn();
// What was asked over an earlier connection, and a claim that waited for its answer.
void ForgetSignInRequests();

}  // namespace game
