/*
 * Sends the player towards a task's goal by its event type, and holds at most one NPC id for a
 * walk to be continued.
 */
#include "hub/auto_way.h"

#include "core/bridge.h"
#include "core/features.h"
#include "hub/modules.h"

namespace game {
namespace {

constexpr int kCopyGate = 0;  // as a map id: the copy gate of the current map

std::optional<int> autoWayNpcID;

}  // namespace

void InitAutoWay() { autoWayNpcID.reset(); }

bool LogicIsAutoWayTask(gTaskEventType type) {
  return type == gTaskEventType::KILL || type == gTaskEventType::FIND_NPC;
}

void LogicTaskAutoWay(const EventRow& goal) {
  if (goal.Type == gTaskEventType::KILL) SysMoveMyselfToMap(kCopyGate);
  if (goal.Type == gTaskEventType::FIND_NPC) SysMoveMyselfToNPC(goal.Sort);
}

// The id counts only when resume is true: (true, 7) stores 7, while (false, 7) clears what was
// stored.
void SetContinueAutoWay(bool resume, int npc_id) {
  autoWayNpcID = resume ? std::optional(npc_id) : std::nullopt;
}

std::optional<int> GetContinueAutoWayNpcID() { return autoWayNpcID; }

}  // namespace game
