/*
 * Declares the setup calls of the battle effects, replay and screens.
 */
#pragma once

namespace game {

void InitBattleEffects();
void InitBattleReplay();
void InitBattleScreen();
void InitResultScreens();
void InitCopyScreen();
void InitStageScreen();
void InitSweepDialog();

}  // namespace game
