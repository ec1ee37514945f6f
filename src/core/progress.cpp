#include "core/progress.h"

#include <utility>

#include "core/static_tables.h"
#include "native/calls.h"

namespace game {
namespace {

struct Reach {
  int copy = 0;
  bool finished = false;  // every stage of the copy is passed too
};

// The last stage of the common line, with its copy.
std::optional<StageRow> LastCommonStage() {
  std::optional<StageRow> last;
  for (const CopyRow& copy : SysGetCopyScenes(gCopyType::Common)) {
    for (StageRow& stage : SysGetCopyStageStatic(copy.ID)) {
      if (!last || stage.ID > last->ID) last = std::move(stage);
    }
  }
  return last;
}

// Only the common copies open one after another. A progress past the last of their stages, which names no
// row, says that the campaign is finished.
std::optional<Reach> CommonReach() {
  const int unlocked = SysGetUnlockCopyStageID();
  if (const auto stage = First(SysGetCopyStageInfos(kBattle.ID, unlocked))) {
    const auto copy = First(SysGetCopyStatic(stage->Copy));
    if (!copy || copy->Type != gCopyType::Common) return std::nullopt;
    return Reach{stage->Copy};
  }
  const auto last = LastCommonStage();
  if (!last || unlocked <= last->ID) return std::nullopt;
  return Reach{last->Copy, true};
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
  const auto reach = CommonReach();
  return reach && reach->copy >= copy_id;
}

bool SysIsCopyPass(int copy_id) {
  const auto reach = CommonReach();
  return reach && (reach->copy > copy_id || (reach->finished && reach->copy == copy_id));
}

bool SysIsMapOpen(int map_id) {
  const auto map = SysGetMapRow(map_id);
  return map && SysIsCopyStageOpen(map->StageID);
}

}  // namespace game
