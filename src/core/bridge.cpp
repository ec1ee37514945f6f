/*
 * Holds the bridge functions that need more than a forward: the way to an NPC on another map, the
 * chat channels, the music switch and the forced logout. `InitBridge` registers the logout handler
 * by name, so it has to run before that entry point can be called.
 */
#include "core/bridge.h"

#include "core/features.h"
#include "core/globals.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/timer_list.h"
#include "engine/log.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr int kPrivateChannel = 5;
constexpr int kWorldChannel = 8;

// The toast follows the clear, which would take it away unread. The ticks would go on asking for stamina.
void QuitGameCallback() {
  SysClearScreen();
  ToastShow("账号在其它地方登录，您被迫下线");
  SysScheduleStop();
  SysStopAndClean();
}

}  // namespace

void InitBridge() { native::Offer("QuitGameCallback", QuitGameCallback); }

std::optional<int> SysGetNpcMapID(int npc_id) {
  std::optional<int> map;
  for (const NpcRow& npc : SysGetNPCAllRows()) {
    // The loop runs to the end, so if an id occurs twice the last row decides.
    if (npc.ID == npc_id) map = npc.SceneID;
  }
  return map;
}

void SysMoveMyselfToNPC(int npc_id) {
  const auto map = SysGetNpcMapID(npc_id);
  const int current = SysGetCurrentSceneID();
  if (!map) {
    engine::log::Warning("There is no NPC {} to walk to", npc_id);
  } else if (*map == current) {
    native::CSysMoveMyselfToNPC(npc_id);
  } else {
    // The NPC's id is handed over before the change starts, because the change itself takes just
    // the two map ids.
    SetContinueAutoWay(true, npc_id);
    SysDoChangeScene(current, *map);
  }
}

void SysSendWorldChatMessage(std::string_view text) {
  native::CSysNetSendChatMessage(kWorldChannel, "", text);
}

void SysSendPrivateChatMessage(std::string_view target, std::string_view text) {
  native::CSysNetSendChatMessage(kPrivateChannel, target, text);
}

void PlayMusicIfOn(std::string_view file) {
  if (IsPlayMusic) {
    SysPlayBackgroundMusic(file);
  } else {
    SysStopPlayBackgroundMusic();
  }
}

}  // namespace game
