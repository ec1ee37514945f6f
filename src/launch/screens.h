#pragma once

// The screens between the loading screen and the game. `LoginMenuShow` is in core/features.h.
namespace game {

// Also ends the menu's rebuilding on the qihoo360 channel, which a screen clear does not.
void LoginMenuHide();

void SelectServerShow();

void AccountLoginShow();
void AccountLoginHide();
void AccountRegisterHide();

void CreatRoleShow();

}  // namespace game
