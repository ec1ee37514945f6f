/*
 * Sorts the player's tasks into acceptable, under way, finished and handed in, and redraws what
 * depends on them. Server data replace the under-way and handed-in sets, while the finished list
 * is filled here and outlasts such data. The acceptable list is derived: ListsChanged computes it
 * afresh from the static tables and the other three. A mere change of count goes through
 * SetTaskCount, which rebuilds nothing.
 */
#include "hub/task_lists.h"

#include <set>

#include "core/bridge.h"
#include "core/seat.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "engine/log.h"
#include "hub/modules.h"
#include "hub/npc_tasks.h"
#include "hub/task_rows.h"
#include "native/entry_points.h"

namespace game {
namespace {

// Kept for the run, for each role: a finished task waits for its hand-in until its role enters again.
struct Lists {
  TaskList mEnableTaskList;
  TaskList mNotFinishTaskList;
  // The server takes these to be under way, so new task data leave them alone.
  TaskList mFinishNotCommitTaskList;
  // Ids alone are enough here: they unlock the tasks that follow and keep one-time tasks from
  // being offered again.
  std::set<int> mFinishAndGetTaskList;
};
Kept<Lists> kept;

Lists& lists() { return *kept; }

void AddUnderWay(const native::Content& record) {
  const int id = record.Int("TaskID");
  // A task finished here may still arrive as under way. Skipping it keeps it from standing in two
  // lists.
  if (lists().mFinishNotCommitTaskList.contains(id)) return;
  const auto task = SysGetTaskRow(id);
  const auto goal = task ? SysGetEventRow(task->Event) : std::nullopt;
  if (!goal) return engine::log::Warning("Task {} or its goal has no row", id);
  lists().mNotFinishTaskList[id] = {
      id, mNpcTaskStatus::UNDER_WAY, record.Int("Num"), record.Int("EntityID"), *task, *goal};
}

void parseTaskData(const std::vector<native::Content>& records) {
  // The records replace both sets whole, so a task missing from them drops out.
  lists().mNotFinishTaskList.clear();
  lists().mFinishAndGetTaskList.clear();
  for (const native::Content& record : records) {
    const auto status = static_cast<mNpcTaskStatus>(record.Int("State"));
    if (status == mNpcTaskStatus::UNDER_WAY) AddUnderWay(record);
    if (status == mNpcTaskStatus::OVER_AND_GET) lists().mFinishAndGetTaskList.insert(record.Int("TaskID"));
  }
}

bool LogicIsTaskRedo(gTaskType type) {
  return type == gTaskType::REDO || type == gTaskType::REDO_PER_DAY || type == gTaskType::REDO_PER_WEEK;
}

// Whether a day or a week has passed is for the server to say.
bool IsAcceptable(const TaskRow& task) {
  if (lists().mNotFinishTaskList.contains(task.ID) || lists().mFinishNotCommitTaskList.contains(task.ID)) {
    return false;
  }
  if (lists().mFinishAndGetTaskList.contains(task.ID) && !LogicIsTaskRedo(task.Type)) return false;
  // A task without a giver is never offered. Front names the task that must come before, 0 meaning
  // none: with Front 12, task 12 must be handed in, not just finished.
  const auto giver = GiverOf(task.ID);
  return giver && (giver->Front == 0 || lists().mFinishAndGetTaskList.contains(giver->Front));
}

void UpdateEnabledTaskList() {
  lists().mEnableTaskList.clear();
  for (const EventRow& goal : SysGetEventAllRows()) {
    for (const TaskRow& task : SysGetTaskRows(kTask.Event, goal.ID)) {
      if (!IsAcceptable(task)) continue;
      lists().mEnableTaskList[task.ID] = {
          .TaskID = task.ID, .State = mNpcTaskStatus::NOT_START, .task = task, .goal = goal};
    }
  }
}

void ListsChanged() {
  // This comes first, since the main page rows may be drawn from the acceptable list.
  UpdateEnabledTaskList();
  LogicForeachSetNpcState(SysGetCurrentSceneID());
  UIMainPageTaskRefresh();
}

void TaskDataCallBack(int status) {
  // After a failure the lists stay as they were.
  if (status != SUCCESS_CODE) return;
  parseTaskData(SysGetTaskInfo().Items());
  ListsChanged();
}

std::vector<TaskEntry> Joined(std::initializer_list<const TaskList*> parts) {
  std::vector<TaskEntry> entries;
  for (const TaskList* part : parts) {
    for (const auto& [id, entry] : *part) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

void InitTaskLists() {
  kept = {};
  native::Offer("TaskDataCallBack", TaskDataCallBack);
}

const TaskList& GetEnableTaskList() { return lists().mEnableTaskList; }
const TaskList& GetNotFinishTaskList() { return lists().mNotFinishTaskList; }
const TaskList& GetFinishNotCommitTaskList() { return lists().mFinishNotCommitTaskList; }

std::vector<TaskEntry> GetAcceptedTaskList() {
  return Joined({&lists().mNotFinishTaskList, &lists().mFinishNotCommitTaskList});
}

std::vector<TaskEntry> GetAcceptableTasks() { return Joined({&lists().mEnableTaskList}); }

std::optional<ReceiveRow> GiverOf(int task_id) {
  auto giver = First(SysGetReceiveRows(kReceive.Task, task_id));
  if (!giver) engine::log::Warning("Nobody gives task {}", task_id);
  return giver;
}

// A task that has left the under-way list is ignored. No task changes lists here, so the page is
// not redrawn.
void SetTaskCount(int task_id, int count) {
  const auto found = lists().mNotFinishTaskList.find(task_id);
  if (found != lists().mNotFinishTaskList.end()) found->second.Num = count;
}

// The entry is taken by value, so erasing its element from the list cannot destroy it. The erasure
// comes before the refresh, which would otherwise see the task in both lists.
void LogicSetFinishTask(TaskEntry entry) {
  entry.State = mNpcTaskStatus::OVER_NOT_COMMIT;
  lists().mNotFinishTaskList.erase(entry.TaskID);
  SetFinishNotCommitTaskListAndRefreshUI(entry.TaskID, entry);
}

void SetFinishNotCommitTaskListAndRefreshUI(int task_id, const std::optional<TaskEntry>& entry) {
  if (entry) {
    lists().mFinishNotCommitTaskList[task_id] = *entry;
  } else {
    lists().mFinishNotCommitTaskList.erase(task_id);
  }
  ListsChanged();
}

}  // namespace game
