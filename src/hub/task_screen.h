#pragma once

namespace game {

enum class mTaskIndex { NOT_RECEIVE = 1, HAS_RECEIVE, ACTIVITY_TASK };

// Does nothing while the screen is shown, whatever the tab.
void SysTaskShow(mTaskIndex tab);
void SysTaskRefresh();
mTaskIndex LogicTaskGetDefaultMenuIndex();

}  // namespace game
