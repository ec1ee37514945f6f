// Counts progress towards the goals of the tasks under way, and tells the server.
#include "hub/task_progress.h"

#include <algorithm>
#include <limits>

#include "core/bridge.h"
#include "core/features.h"
#include "core/static_tables.h"
#include "engine/log.h"
#include "hub/task_lists.h"

namespace game {
namespace {

// Copies, since a task that finishes leaves the list.
std::vector<TaskEntry> UnderWay(gTaskEventType type) {
  std::vector<TaskEntry> entries;
  for (const auto& [id, entry] : GetNotFinishTaskList()) {
    if (entry.goal.Type == type) entries.push_back(entry);
  }
  return entries;
}

bool Reached(const TaskEntry& entry) { return entry.Num >= entry.goal.Num; }

// Clamps instead of wrapping: -4 becomes 0, and 3,000,000,000 becomes 2,147,483,647 where int has
// 32 bits.
int ToCount(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

// Expects the new count in the entry, which is a copy: the lists learn of it only here. The server
// is told no more than the goal, so 7 of 5 is reported as 5, and a count of 0 is not reported.
void LogicRecordTaskProgress(const TaskEntry& entry) {
  if (Reached(entry)) {
    LogicSetFinishTask(entry);
  } else {
    SetTaskCount(entry.TaskID, entry.Num);
  }
  const int reported = std::min(entry.Num, entry.goal.Num);
  if (reported > 0) SysNetSynchronizeTask(entry.EntityID, reported);
}

}  // namespace

void LogicTaskMonsterKill(const BagList& enemies) {
  const Units<HeroEntry> slain = ParseFightTable(enemies).heroes;
  for (TaskEntry& entry : UnderWay(gTaskEventType::KILL)) {
    for (const auto& [id, enemy] : slain) {
      if (enemy.gItemId != entry.goal.Sort) continue;
      entry.Num = ToCount(std::int64_t{entry.Num} + 1);
      if (Reached(entry)) {
        LogicSetFinishTask(entry);
        break;  // a battle never counts past the goal, unlike a sweep
      }
    }
    // This runs for enemies that did not match as well, so an unchanged count above 0 is reported
    // again.
    LogicRecordTaskProgress(entry);
  }
}

void LogicTaskMonsterKill(int stage_id, int sweeps) {
  const auto stage = First(SysGetCopyStageInfos(kBattle.ID, stage_id));
  if (!stage) return engine::log::Warning("The swept stage {} has no row", stage_id);
  const std::array monsters{stage->Monster1, stage->Monster2, stage->Monster3};
  for (TaskEntry& entry : UnderWay(gTaskEventType::KILL)) {
    // A monster may fill several of the three places, and each counts. With monsters 7, 7 and 9, a
    // goal of 7 and 5 sweeps, the count grows by 2 * 5 = 10.
    const std::int64_t kills_each = std::ranges::count(monsters, entry.goal.Sort);
    entry.Num = ToCount(entry.Num + kills_each * sweeps);
    LogicRecordTaskProgress(entry);
  }
}

void LogicTaskItemGet(const BagList& bag) {
  for (TaskEntry& entry : UnderWay(gTaskEventType::FIND_ITEM)) {
    // The count is the amount held over all stacks, not a sum of gains, so seeing the same bag
    // twice adds nothing.
    std::int64_t held = 0;
    for (const BagUnit& unit : bag) {
      if (unit.ItemType == entry.goal.Sort) held += unit.Amount;
    }
    // Only a larger holding is recorded: with 5 counted and 3 left in the bag, the count stays 5.
    if (held > entry.Num) {
      entry.Num = ToCount(held);
      LogicRecordTaskProgress(entry);
    } else if (Reached(entry)) {
      LogicSetFinishTask(entry);  // reached in an earlier run: the server has the count already
    }
  }
}

void LogicTaskFindNPC(int npc_id) {
  for (TaskEntry& entry : UnderWay(gTaskEventType::FIND_NPC)) {
    if (entry.goal.Sort != npc_id) continue;
    // One talk is the whole progress, so the count is set, not raised, and further taps cannot add
    // to it.
    entry.Num = 1;
    LogicRecordTaskProgress(entry);
  }
}

}  // namespace game
