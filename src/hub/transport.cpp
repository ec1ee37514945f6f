// Gates, and what follows a request to change the map.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/progress.h"
#include "hub/auto_way.h"
#include "hub/main_page.h"
#include "hub/modules.h"
#include "hub/npc_tasks.h"
#include "native/entry_points.h"

namespace game {
namespace {

// The numbers are spelled out because a gate reaches the callback as a plain value; one outside
// the enum ends in the default branch's toast.
enum class Gate { kToCopies = 0, kToMap = 1 };
enum class SceneChange { kGranted = 1, kLevelTooLow = 2, kMapClosed = 3 };

// The toast is for the channel that has no message dialog.
void Refuse(std::string_view reason) {
  ToastShow(reason);
  MessageDialogShow(reason, /*single_button=*/true);
}

// Tests the map before asking, so a closed one is refused without a request or a loading screen.
void PassGate(int map_id) {
  if (!SysIsMapOpen(map_id)) return Refuse("当前副本没打通，努力哦");
  // Stays up until ResponeNetChangeSceneCallBack, which hides it first whatever the verdict.
  LoadingShow();
  SysNetChangeScene(map_id);
}

void OnEventTransportCallBack(Gate gate, std::optional<int> map_id) {
  switch (gate) {
    case Gate::kToCopies:
      return UIItemMenuActivePathClick();
    case Gate::kToMap:
      // A missing id becomes 0, and SysIsMapOpen(0) then decides between refusal and travel.
      return PassGate(map_id.value_or(0));
    default:
      return ToastShow("OnEventTransportCallBack");
  }
}

void ResponeNetChangeSceneCallBack(SceneChange verdict, std::optional<int> map_id) {
  LoadingHide();
  if (verdict == SceneChange::kLevelTooLow) return Refuse("等级不符合要求~努力升级吧");
  if (verdict == SceneChange::kMapClosed) return Refuse("地图还没开放~期待开放吧~骚年~");
  // A grant without a map id has no destination and counts as a failure, as does a verdict outside
  // the enum.
  if (verdict != SceneChange::kGranted || !map_id) return Refuse("切换场景失败");
  SysDoChangeScene(SysGetCurrentSceneID(), *map_id);
}

void EnterSceneCallBack(int scene_id) {
  LogicForeachSetNpcState(scene_id);
  if (const auto npc_id = GetContinueAutoWayNpcID()) {
    native::CSysMoveMyselfToNPC(*npc_id);
    // One arrival uses up the pending walk; left set, it would send the player to the same NPC on
    // entering the next scene.
    SetContinueAutoWay(false, 0);
  }
}

}  // namespace

void InitTransport() {
  native::Offer("OnEventTransportCallBack", OnEventTransportCallBack);
  native::Offer("ResponeNetChangeSceneCallBack", ResponeNetChangeSceneCallBack);
  native::Offer("EnterSceneCallBack", EnterSceneCallBack);
}

}  // namespace game
