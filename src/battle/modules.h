#pragma once

namespace game {

void InitCopyScreen();
void InitStageScreen();
void InitSweepDialog();

}  // namespace game
