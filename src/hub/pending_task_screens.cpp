// Stand-ins until the owner is built.
#include "hub/guide.h"
#include "hub/task_rows.h"
#include "hub/task_screen.h"
#include "hub/world_map.h"

namespace game {

bool IsPlayerGuideOver(PlayerGuideKey) { return false; }
void UIMainPageTaskRefresh() {}
void SysTaskShow(mTaskIndex) {}
mTaskIndex LogicTaskGetDefaultMenuIndex() { return mTaskIndex::NOT_RECEIVE; }
void UIMapShow() {}

}  // namespace game
