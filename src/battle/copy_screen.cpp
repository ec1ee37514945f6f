// The chapters of the campaign, one copy to a slot.
#include "battle/campaign_widgets.h"
#include "battle/modules.h"
#include "battle/stage_screen.h"
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/progress.h"
#include "core/static_tables.h"

namespace game {
namespace {

constexpr int kSlotCount = 6;

Screen screen{"ccbbattle/UICopy", "UICopylayer"};

// Fills the slot at the copy's Place, which must be from 1 to 6. The node names derive from it:
// for place 3, "UICopy{}Btn" becomes "UICopy3Btn".
void FillSlot(const CopyRow& copy) {
  const auto named = [&](std::string_view pattern) { return Numbered(pattern, copy.Place); };
  if (copy.ID == SysGetCurOpenCopyID()) RunJumpAction(*screen.Node(named("UICopy{}Layer")));

  const bool open = SysIsCopyOpen(copy.ID);
  screen.SetEnabled(named("UICopy{}Btn"), open);
  screen.SetVisible(named("UICopy{}_DIV"), !open);
  screen.SetVisible(named("CopyPassed{}"), SysIsCopyPass(copy.ID));
  screen.SetText(named("CopyName{}"), copy.Name);
  // A copy can only be entered from its own map, so the slot says which that is.
  if (const auto map = SysGetMapRow(copy.MapID)) screen.SetText(named("CopyMap{}"), map->Name);
  // The mark needs both: a copy on the current map that is still closed does not get it.
  screen.SetVisible(named("CopyHere{}"), open && copy.MapID == SysGetCurrentSceneID());

  if (const auto captain = SysGetMaxCopyStageInfo(copy.ID)) {
    AddStageIcon(*screen.Node(named("UICopy{}Node")), *captain);
  }
}

void RefreshUICommonCopy() {
  for (const CopyRow& copy : SysGetCopyScenes(gCopyType::Common)) {
    // A copy placed outside the six slots has no nodes to fill, so it is passed over.
    if (copy.Place >= 1 && copy.Place <= kSlotCount) FillSlot(copy);
  }
}

void SysCopyHide() { screen.Hide(); }

void UICopyClick(int slot) {
  // The slot is looked up together with the current map. An id of 0 means that the slot's copy is
  // not on this map: the player is told so, and the screen stays open.
  const int copy_id = SysGetCopyIDByIdx(slot, SysGetCurrentSceneID());
  if (copy_id == 0) return ToastShow("不在当前副本的地图！");
  SysCopyHide();
  UISysCopyStageShow(copy_id);
}

void UICopyCloseClick() {
  SysCopyHide();
  MainPageShow();
}

}  // namespace

void InitCopyScreen() {
  screen.Bind({{"UICopyCloseClick", UICopyCloseClick}});
  screen.BindNumbered("UICopy{}Click", kSlotCount, UICopyClick);
}

void SysCopyShow() {
  // The slots are filled only if this call opened the screen, while the guide is asked for either
  // way.
  if (screen.Show()) RefreshUICommonCopy();
  PlayerGuideShowOnce(PlayerGuideKey::IntoCopy);
}

}  // namespace game
