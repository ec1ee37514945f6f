#pragma once

#include "hub/task_lists.h"

namespace game {

// Each shows the spinner until its answer comes.
void AcceptTask(int task_id);
void AbandonTask(const TaskEntry& entry);
void HandInTask(const TaskEntry& entry);

void ForgetTaskRequests();

}  // namespace game
