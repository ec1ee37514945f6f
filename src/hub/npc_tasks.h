#pragma once

#include "hub/task_lists.h"

// Which tasks an NPC has to do with. A task belongs to its giver, but a talk task, once accepted, to the NPC
// that it sends the player to.
namespace game {

TaskList GetNpcTaskList(int npc_id);
// Sets the marker over every NPC of that scene.
void LogicForeachSetNpcState(int scene_id);

}  // namespace game
