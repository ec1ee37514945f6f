// The main page's task rows: the accepted tasks or, while there are none, the acceptable ones.
#include "hub/task_rows.h"

#include "hub/auto_way.h"
#include "hub/main_page.h"
#include "hub/modules.h"
#include "hub/task_screen.h"
#include "hub/task_widgets.h"

namespace game {
namespace {

constexpr int MAX_INDEX = 3;

void UIMainPageTaskInit(Node& container, const TaskEntry& entry) {
  const View row = View::Load("ccblogin/UITaskPrompt", container);
  const bool acceptable = entry.State == mNpcTaskStatus::NOT_START;
  row.SetText("UITaskPromptTTF1", acceptable ? entry.task.Name + "(可接)" : TaskHeadline(entry));
  row.SetText("UITaskPromptTTF2", LogicGetTaskObjectDescription(entry.goal));
  FillTaskBadge(row, entry);
  row.SetVisible("TaskPromptFinished", entry.Finished());
  const auto button = row.Node<Button>("UITaskPromptBtn");
  // The tag carries the task id that UITaskPromptClick looks up.
  button->SetTag(entry.TaskID);
  // The button is dead only for a task under way whose goal has no automatic way. Acceptable and
  // finished tasks keep it, since a tap on them opens the task screen.
  button->SetEnabled(entry.State != mNpcTaskStatus::UNDER_WAY || LogicIsAutoWayTask(entry.goal.Type));
}

// The lists are asked at the tap, so the task is treated by its present state, not the one it was
// drawn in. An id in none of them does nothing.
void UITaskPromptClick(int task_id) {
  if (GetNotFinishTaskList().contains(task_id)) {
    LogicTaskAutoWay(GetNotFinishTaskList().at(task_id).goal);
  } else if (GetFinishNotCommitTaskList().contains(task_id)) {
    SysTaskShow(mTaskIndex::HAS_RECEIVE);
  } else if (GetEnableTaskList().contains(task_id)) {
    SysTaskShow(mTaskIndex::NOT_RECEIVE);
  }
}

}  // namespace

void InitTaskRows() { Bind("UITaskPromptLayer", {{"UITaskPromptClick", UITaskPromptClick}}); }

void UIMainPageTaskRefresh() {
  if (!MainPage()) return;
  std::vector<TaskEntry> tasks = GetAcceptedTaskList();
  if (tasks.empty()) tasks = GetAcceptableTasks();
  for (int row = 0; row < MAX_INDEX; ++row) {
    // Each container is emptied, even past the last task, so old rows vanish: with one task, rows
    // 2 and 3 end up blank.
    const auto container = MainPage().Emptied(Numbered("UIItemMenuOfflineTimerNode{}", row + 1));
    if (row < std::ssize(tasks)) UIMainPageTaskInit(*container, tasks[row]);
  }
}

}  // namespace game
