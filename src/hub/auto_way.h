#pragma once

#include <optional>

#include "core/rows.h"

// Walking the player towards the goal of a task.
namespace game {

bool LogicIsAutoWayTask(gTaskEventType type);
void LogicTaskAutoWay(const EventRow& goal);
// The NPC of a walk that had to change the map first, if there is one.
std::optional<int> GetContinueAutoWayNpcID();

}  // namespace game
