#pragma once

// Logging in and registering, with `gTempAccount` and `gTempPassword`, on the chosen server.
namespace game {

// With the stored account, if none has been entered in this run.
void LogIn();
// Under the spinner. A success, or a name that is taken, goes on to log in.
void RegisterAccount();
// The same for the Migu service's user, if it has one.
void RegisterMiguUser();
// The channel's own login view.
void ShowChannelLogin();
// Under the loading screen, once the account has a role there.
void EnterChosenServer();

}  // namespace game
