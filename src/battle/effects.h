#pragma once

#include <optional>

#include "battle/grid.h"
#include "battle/replay_entry.h"

namespace game {

// Plays the row's effect on the grid and returns the point from which the actor strikes. Absent when no
// effect could be made. An effect ends by itself and never moves the replay on.
std::optional<engine::Vec2> PlayerEffectAction(const BattleGrid& grid, const ReplayActor& actor,
                                               const BattleEffectRow& row);

// Runs while the battle screen is shown, and forgets the effects that went without reporting their end.
namespace EffectTimer {
void Start();
void Finish();
}  // namespace EffectTimer

}  // namespace game
