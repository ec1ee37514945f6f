#pragma once

#include <functional>

#include "battle/replay_entry.h"
#include "core/random.h"

namespace game {

// After so many the finishing blow is struck, so that even a fight in which nobody can be hurt ends.
inline constexpr int kMaxOrdinaryAttacks = 200;

using EffectLookup = std::function<std::optional<BattleEffectRow>(int hero_item, kEffectType type)>;

// The lookup in the `BattleEffect` table.
std::optional<BattleEffectRow> FindBattleEffect(int hero_item, kEffectType type);

// Plays a whole fight so that `winner` wins it, whatever the two sides' strength: the server has decided
// that. `units` are left sorted by speed and as they stand at the end.
Replay SimulateFight(BattleUnits& units, SoldierType winner, Random& random, const EffectLookup& find_effect);

}  // namespace game
