#pragma once

#include <algorithm>

#include "core/random.h"

namespace game::BattleCalculate {

inline constexpr double kCritValue = 1;

// The greater attack picks the kind of damage; equal ones count as magic.
constexpr double GetHitValue(double attack, double defence, double magic_attack, double magic_defence) {
  return std::max(attack > magic_attack ? attack - defence : magic_attack - magic_defence, 0.0);
}

constexpr double GetCritHitValue(double damage) { return damage * (kCritValue + 1); }

inline bool GetPercentRandom(double chance, int scale, Random& random) {
  return random.Draw(scale) <= chance;
}

}  // namespace game::BattleCalculate
