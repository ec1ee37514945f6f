#pragma once

#include <optional>

// How far the campaign is unlocked. All of it follows from the highest unlocked stage, asked anew each time;
// one past the last stage of the common copies means that all of them are passed.
namespace game {

int SysGetUnlockCopyStageID();
bool SysIsCopyStageOpen(int stage_id);
bool SysIsCopyStagePass(int stage_id);

// The copy that holds the highest unlocked stage.
std::optional<int> SysGetCurOpenCopyID();
bool SysIsCopyOpen(int copy_id);
bool SysIsCopyPass(int copy_id);

// A map without a row is closed.
bool SysIsMapOpen(int map_id);

}  // namespace game
