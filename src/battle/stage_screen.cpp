// The stages of one copy along their trail, and the way from there into a battle.
#include "battle/stage_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/battle_screen.h"
#include "battle/campaign_widgets.h"
#include "battle/modules.h"
#include "battle/sweep_dialog.h"
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/progress.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr int kPlaceCount = 10;  // the last is the captain's
// ShowLand keeps the picture number within 1 and this.
constexpr int kLandCount = 6;
constexpr int kDragPriority = -128;
constexpr float kTapSlack = 12;  // how far a finger may slide and still tap

Screen screen{"ccbbattle/UIStage", "UICopyStageLayer"};

struct State {
  // Set while the stage screen is up. When it is empty, stage clicks and refreshes do nothing.
  std::optional<int> mDataCurShowCopyID;
  float finger_start = 0;
  float layer_start = 0;
} state;

Handle<Node> DragLayer() { return screen.Node("UICopyStageDragLayer"); }

// Keeps where the finger and the layer were at the start, so that Drag works from the whole travel
// instead of adding up small steps.
bool BeginDrag(engine::Vec2 finger) {
  state.finger_start = finger.x;
  state.layer_start = DragLayer()->Position().x;
  return true;
}

void Drag(engine::Vec2 finger) {
  Node& layer = *DragLayer();
  const float travel = finger.x - state.finger_start;
  // The layer may slide between this and 0, so neither edge comes inside the screen. If it is 860
  // wider than the screen, leftmost is -860: from -100, a travel of -900 stops at -860 and one of
  // 200 stops at 0.
  const float leftmost = engine::kDesignSize.width - layer.ContentSize().width;
  layer.SetPosition({std::max(std::min(state.layer_start + travel, 0.0F), leftmost), layer.Position().y});
  // A stage moves along under the finger, so the end of a drag would otherwise start its battle.
  if (std::abs(travel) > kTapSlack) engine::Stage::Current().CancelPresses();
}

// The stage's place must be from 1 to kPlaceCount, because it is part of the name of a node that
// is dereferenced at once.
void AddStageItem(const StageRow& stage) {
  const View item = View::Load("ccbitem/UIStageItem", *screen.Node(Numbered("UIstage{}Node", stage.Place)));
  // Both buttons carry the stage ID as their tag, for the click handlers that take a stage ID.
  item.Node("UIStageItemBtn")->SetTag(stage.ID);
  item.Node("UIStageItemSweepBtn")->SetTag(stage.ID);
  item.SetNumber("StagePlace", stage.Place);
  item.SetVisible("StageCaptain", stage.Place == kPlaceCount);

  const bool open = SysIsCopyStageOpen(stage.ID);
  item.SetEnabled("UIStageItemBtn", open);
  item.SetVisible("UIStageItemShadeImg", !open);

  const bool passed = SysIsCopyStagePass(stage.ID);
  item.SetVisible("UIStageItemSweepBtn", passed);
  item.SetVisible("StagePassed", passed);
  // This picture belongs to the trail and not to the item, so it is looked up on the screen.
  if (passed) screen.Node<Sprite>(Numbered("UIStageStatusImg{}", stage.Place))->SetImage("dotted_line.png");

  const bool next = stage.ID == SysGetUnlockCopyStageID();
  item.SetVisible("StageNext", next);
  if (next) RunJumpAction(*item.Node("UIStageItemActionNode"));

  AddStageIcon(*item.Node("UIStageItemNode"), stage);
}

void ShowLand(const CopyRow& copy) {
  screen.SetText("StageTitle", copy.Name);
  screen.SetText("StageTale", copy.Desc);
  // A MapID of 0 gives trail1.png and one of 9 gives trail6.png.
  screen.Node<Sprite>("StageLand")
      ->SetImage(Numbered("ccbbattle/trail{}.png", std::clamp(copy.MapID, 1, kLandCount)));
}

void RefreshUISysCopyStage(int copy_id) {
  // A copy without a table row is shown with the default row instead of stopping the screen.
  ShowLand(First(SysGetCopyStatic(copy_id)).value_or(CopyRow()));
  FollowStamina(screen.Node<Label>("StageStamina"));
  for (const StageRow& stage : SysGetCopyStageStatic(copy_id)) {
    if (stage.Place >= 1 && stage.Place <= kPlaceCount) {
      AddStageItem(stage);
    } else {
      engine::log::Warning("Stage {} has no place on the trail", stage.ID);
    }
  }
}

void UIStageItemClick(int stage_id) {
  if (!state.mDataCurShowCopyID) return;
  // The spinner stays up until EnterCopyStageBattleCallBack hides it, which it does first,
  // whatever the status.
  LoadingShow();
  SysNetBeginBattle(*state.mDataCurShowCopyID, stage_id);
}

void UIStageItemSweepClick(int stage_id) {
  if (state.mDataCurShowCopyID) SweepingShow(*state.mDataCurShowCopyID, stage_id);
}

void UIStageCloseClick() {
  UISysCopyStageHide();
  SysCopyShow();
}

void EnterCopyStageBattleCallBack(CGBeginBattleStatusCode status, const native::Content& answer) {
  LoadingHide();
  const bool won = status == CGBeginBattleStatusCodeSuccess;
  // A failed battle is a valid outcome and is played like a won one. Other statuses are errors:
  // they show a tip and no battle starts.
  if (!won && status != CGBeginBattleStatusCodeFailed) return ToastShow(GetErrTips(status));

  // Checked before anything is recorded, so an answer without monsters leaves awards, result and
  // tasks untouched.
  const auto enemies = DecodeBagList(answer.Nested("Monsters"));
  if (!enemies) return ToastShow("咱无怪物数据");
  if (auto awards = DecodeAwardMap(answer.Nested("Rewards"))) LogicSetBattleWinAward(std::move(*awards));
  // The awards and the result are stored before the battle screen is opened at the end.
  SetBattleResult(status);
  if (won) {
    // Kills count towards tasks after a win; a defeat brings up the first-defeat advice instead.
    LogicTaskMonsterKill(*enemies);
  } else {
    PlayerGuideShowOnce(PlayerGuideKey::FirstDie);
  }
  UISysBattleShow(*enemies);
}

}  // namespace

void InitStageScreen() {
  state = {};
  screen.OnRemoved([] { state = {}; });
  screen.Bind({{"UIStageCloseClick", UIStageCloseClick}});
  Bind("UIStageItemLayer",
       {{"UIStageItemClick", UIStageItemClick}, {"UIStageItemSweepClick", UIStageItemSweepClick}});
  native::Offer("EnterCopyStageBattleCallBack", EnterCopyStageBattleCallBack);
}

void UISysCopyStageShow(int copy_id) {
  screen.Replace();
  // Set after Replace: if that removes an older stage screen, the removal handler clears the state
  // and would wipe an ID set earlier.
  state.mDataCurShowCopyID = copy_id;
  DragLayer()->SetTouchListener({.began = BeginDrag, .moved = Drag, .priority = kDragPriority});
  RefreshUISysCopyStage(copy_id);
}

void UISysCopyStageHide() { screen.Hide(); }

void RefreshCopyStageData() {
  // The ID is passed by value, so it survives the state being cleared during the rebuild.
  if (state.mDataCurShowCopyID) UISysCopyStageShow(*state.mDataCurShowCopyID);
  PlayerGuideToFront();  // the advice after a first defeat has waited under the battle
}

}  // namespace game
