#pragma once

#include "hub/task_lists.h"

// Each shows the spinner until its answer comes.
namespace game {

void AcceptTask(int task_id);
void AbandonTask(const TaskEntry& entry);
void HandInTask(const TaskEntry& entry);

}  // namespace game
