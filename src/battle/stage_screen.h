#pragma once

namespace game {

// Always builds the screen anew, from the current progress.
void UISysCopyStageShow(int copy_id);
// Rebuilds the stage screen, if it is shown.
void RefreshCopyStageData();

}  // namespace game
