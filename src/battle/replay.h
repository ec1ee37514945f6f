#pragma once

#include <functional>

#include "battle/grid.h"
#include "battle/replay_entry.h"

// Shows a simulated fight step by step. It has no clock of its own: a step that takes time names the entry
// point that the native layer calls at its end, and that call plays the next.
namespace game::BattleQueue {

// `on_result` is the last step, whether it is reached by playing or by skipping.
void StartQueue(Replay replay, const BattleGrid& grid, std::function<void()> on_result);
void ExecuteSkipQueue();
// The ends of actions that are still running then change nothing.
void CleanUp();

}  // namespace game::BattleQueue
