#pragma once

#include <string_view>

// What any screen may put over the game. Hiding one that is not shown does nothing.
namespace game {

inline constexpr int kLoadingZ = 1000;
inline constexpr int kToastZ = 1001;
inline constexpr int kLevelUpZ = 1002;
inline constexpr int kMessageDialogZ = 10002;

// Texts are shown one after another. A screen clear drops them, so toast after clearing.
void ToastShow(std::string_view text);
bool IsToastPlaying(std::string_view text);

// The network spinner. It goes by itself after 30 seconds. The qihoo360 channel has none.
void NetLoadingShow();
void NetLoadingHide();

// Its OK leaves the game; with `single_button` it only offers close. The qihoo360 channel has none.
void MessageDialogShow(std::string_view text, bool single_button = false);
void MessageDialogHide();
void Dialog_LoginServerColse();

// While a server, a battle or a map is entered.
void LoadingShow();
void LoadingHide();

// The start-up loading screen. It has no progress bar, so progress and state are reported to no effect.
void ProgressLoadingShow();
void ProgressLoadingHide();
void ProgressSetProcess(double fraction);
void ProgressSetState(std::string_view state);
void ProgressSetSpeed(double kilobytes_per_second);

// A second text is dropped while one is shown.
void SysStringTipShow(std::string_view text);
void SysStringTipHide();

}  // namespace game
