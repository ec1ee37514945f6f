#pragma once

#include "core/rows.h"

// Walking the player towards the goal of a task.
namespace game {

bool LogicIsAutoWayTask(gTaskEventType type);
void LogicTaskAutoWay(const EventRow& goal);
// Takes up a walk to an NPC that had to change the map first, if there is one.
void ContinueAutoWay();

}  // namespace game
