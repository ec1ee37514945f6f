#pragma once

#include "core/rows.h"

// The boxes of the capture screen. Those that ask send their formula when the player agrees.
namespace game {

enum class catapultType { GOLD = 1, RMB };

void SysBossShowStartTip(catapultType kind, const FlipHeroRow& row);
void SysBossShowReceiveTip(const FlipHeroRow& row);
// Names the item that it takes to start on that boss.
void SysBossShowLackItemTip(int boss);
// A level is complete.
void SysBossItem2Show();

}  // namespace game
