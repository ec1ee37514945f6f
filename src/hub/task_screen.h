#pragma once

namespace game {

enum class mTaskIndex { NOT_RECEIVE = 1, HAS_RECEIVE, ACTIVITY_TASK };

void SysTaskShow(mTaskIndex tab);
mTaskIndex LogicTaskGetDefaultMenuIndex();

}  // namespace game
