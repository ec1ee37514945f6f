/*
 * Works out which tasks concern an NPC and which marker stands over it. `GetNpcTaskList` joins the
 * tasks the NPC can give with the accepted ones that belong to it, while `LogicForeachSetNpcState`
 * goes through a scene's NPCs and sets one marker for each.
 */
#include "hub/npc_tasks.h"

#include <algorithm>

#include "core/bridge.h"
#include "core/static_tables.h"

namespace game {
namespace {

constexpr struct Markers {
  std::string_view OVER = "wenhao_huang", NOT_FINISH = "wenhao_hui", NOT_START_1 = "tanhao_huang",
                   NOT_START_2 = "tanhao_hong", NOT_START_3 = "tanhao_lv", NOT_START_4 = "tanhao_hui",
                   NORMAL = "tanhao_normal";
} npcState;

// How far a task's level may be from the player's and still be fitting, or easy.
constexpr int kFittingLevels = 3;
constexpr int kEasyLevels = 10;

bool IsFindNpcTask(const TaskEntry& entry) { return entry.goal.Type == gTaskEventType::FIND_NPC; }

// For a talk task `goal.Sort` holds the id of the NPC to visit, so its giver does not count. Other
// tasks are matched by giver, and one without a giver matches no NPC.
bool HasAcceptedTask(int npc_id, const TaskList& tasks) {
  return std::ranges::any_of(tasks, [npc_id](const auto& listed) {
    const auto& [id, entry] = listed;
    if (IsFindNpcTask(entry)) return entry.goal.Sort == npc_id;
    const auto giver = GiverOf(id);
    return giver && giver->NpcID == npc_id;
  });
}

// The subtraction is done in 64 bits so that extreme levels cannot overflow. For a player at level
// 20, tasks up to level 9 get `NOT_START_4`, 10 to 16 `NOT_START_3`, 17 to 23 `NOT_START_1`, and
// higher ones `NOT_START_2`.
std::string_view OfferMarker(int task_level) {
  const std::int64_t above_player = std::int64_t{task_level} - SysGetMySelfLevel();
  if (above_player < -kEasyLevels) return npcState.NOT_START_4;
  if (above_player < -kFittingLevels) return npcState.NOT_START_3;
  return above_player <= kFittingLevels ? npcState.NOT_START_1 : npcState.NOT_START_2;
}

// The order of the checks is the priority: a finished task outranks one in progress, which
// outranks an offer. Among offers, the first one found for this NPC decides.
std::string_view GetTaskNpcState(int npc_id) {
  if (HasAcceptedTask(npc_id, GetFinishNotCommitTaskList())) return npcState.OVER;
  if (HasAcceptedTask(npc_id, GetNotFinishTaskList())) return npcState.NOT_FINISH;
  for (const auto& [id, entry] : GetEnableTaskList()) {
    const auto giver = GiverOf(id);
    if (giver && giver->NpcID == npc_id) return OfferMarker(giver->Level);
  }
  return npcState.NORMAL;
}

}  // namespace

TaskList GetNpcTaskList(int npc_id) {
  const Rows<ReceiveRow> offers = SysGetReceiveAllRows();
  const auto gives = [&](int task_id) {
    return std::ranges::any_of(
        offers, [&](const ReceiveRow& offer) { return offer.NpcID == npc_id && offer.Task == task_id; });
  };
  TaskList tasks;
  for (const auto& [id, entry] : GetEnableTaskList()) {
    if (gives(id)) tasks[id] = entry;
  }
  for (const TaskEntry& entry : GetAcceptedTaskList()) {
    // An accepted talk task is listed at the NPC it leads to, and at its giver only if that is the
    // same one.
    if (IsFindNpcTask(entry) ? entry.goal.Sort == npc_id : gives(entry.TaskID)) tasks[entry.TaskID] = entry;
  }
  return tasks;
}

void LogicForeachSetNpcState(int scene_id) {
  for (const NpcRow& npc : SysGetNPCRows(kNpc.SceneID, scene_id)) {
    // An NPC without tasks is set to `NORMAL`, which replaces a marker it had before.
    SysSetNPCState(npc.ID, GetTaskNpcState(npc.ID));
  }
}

}  // namespace game
