#include "core/progress.h"

#include "core/static_tables.h"
#include "native/calls.h"

namespace game {
namespace {

// Only the common copies open one after another.
std::optional<int> CurrentCommonCopy() {
  const auto id = SysGetCurOpenCopyID();
  const auto copy = id ? First(SysGetCopyStatic(*id)) : std::nullopt;
  return copy && copy->Type == gCopyType::Common ? id : std::nullopt;
}

}  // namespace

int SysGetUnlockCopyStageID() { return native::SysGetUnlockCheckPointID(); }
bool SysIsCopyStageOpen(int stage_id) { return SysGetUnlockCopyStageID() >= stage_id; }
bool SysIsCopyStagePass(int stage_id) { return SysGetUnlockCopyStageID() > stage_id; }

std::optional<int> SysGetCurOpenCopyID() {
  const auto stage = First(SysGetCopyStageInfos(kBattle.ID, SysGetUnlockCopyStageID()));
  if (!stage) return std::nullopt;
  return stage->Copy;
}

bool SysIsCopyOpen(int copy_id) {
  const auto current = CurrentCommonCopy();
  return current && *current >= copy_id;
}

bool SysIsCopyPass(int copy_id) {
  const auto current = CurrentCommonCopy();
  return current && *current > copy_id;
}

bool SysIsMapOpen(int map_id) {
  const auto map = SysGetMapRow(map_id);
  return map && SysIsCopyStageOpen(map->StageID);
}

}  // namespace game
