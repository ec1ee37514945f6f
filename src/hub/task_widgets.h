#pragma once

#include <string>

#include "core/screen.h"
#include "hub/task_lists.h"

// How a task is shown, wherever it is.
namespace game {

// The name, with the count or the word that it is finished.
std::string TaskHeadline(const TaskEntry& entry);
std::string LogicGetTaskObjectDescription(const EventRow& goal);

// Fills the "ccbitem/task_badge" that the view includes: whom or what the task is about, and its state.
void FillTaskBadge(const View& view, const TaskEntry& entry);
// Adds a strip of the task's rewards that is as large as `holder`.
void SysTaskAwardViewShow(Node& holder, const TaskRow& task);

}  // namespace game
