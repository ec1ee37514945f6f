#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/rows.h"

// The player's tasks. One moves from acceptable to under way, to finished and, once handed in, to done.
namespace game {

// The server knows the first two; the others are the client's.
enum class mNpcTaskStatus { UNDER_WAY = 1, OVER_AND_GET = 3, OVER_NOT_COMMIT = 4, NOT_START = 5 };

// A task whose rows are missing gets no entry.
struct TaskEntry {
  int TaskID = 0;
  mNpcTaskStatus State{};
  int Num = 0;
  int EntityID = 0;  // 0 until it is accepted
  TaskRow task;
  EventRow goal;

  bool Finished() const { return State == mNpcTaskStatus::OVER_NOT_COMMIT; }
};

// By task id. No task is in two of them.
using TaskList = std::map<int, TaskEntry>;
const TaskList& GetEnableTaskList();
const TaskList& GetNotFinishTaskList();
const TaskList& GetFinishNotCommitTaskList();

// Those under way, then the finished ones.
std::vector<TaskEntry> GetAcceptedTaskList();
std::vector<TaskEntry> GetAcceptableTasks();

// Who gives the task, and on what terms.
std::optional<ReceiveRow> GiverOf(int task_id);

// Keeps the count of a task that is still under way.
void SetTaskCount(int task_id, int count);
void LogicSetFinishTask(TaskEntry entry);
// No entry takes the task out of the finished list.
void SetFinishNotCommitTaskListAndRefreshUI(int task_id, const std::optional<TaskEntry>& entry);

}  // namespace game
