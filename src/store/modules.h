/*
 * Declares one setup function for each module of the store.
 */
#pragma once

namespace game {

void InitCapture();
void InitCaptureBoxes();
void InitCombine();
void InitEggAwards();
void InitGoShopTip();
void InitLottery();
void InitRecharge();
void InitShop();

}  // namespace game
