#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "native/seam.h"

// Every call that the game makes on the native layer, each under its own name. A request returns nothing; its
// answer comes to an entry point in a later frame. Heroes and items are named by their bag ids, which are
// texts.
namespace native {

using Text = std::string_view;

// The device and the channel.
inline std::string CSysGetChannelID() { return AskText(__func__); }
inline int CSysGetPaymentSdkType() { return AskInt(__func__); }
inline std::string CLoginGetClientVersion() { return AskText(__func__); }
// In microseconds.
inline std::int64_t CSysCurrentTime() { return AskAmount(__func__); }
inline void CSysSetFirstSearchPath(Text folder) { Send(__func__, {folder}); }
inline void CSysLoadResource() { Send(__func__); }
inline void CSysSetBaseURL(Text address) { Send(__func__, {address}); }
inline void CSysStartResourceUpdate() { Send(__func__); }
inline void CSysUncompressAPK() { Send(__func__); }
inline void CSysShowAppDownloadPage(Text address) { Send(__func__, {address}); }
inline void CSysShowMessageBox(Text text, Text title) { Send(__func__, {text, title}); }
inline void CSysPlayBackgroundMusic(Text file) { Send(__func__, {file}); }
inline void CSysStopPlayBackgroundMusic() { Send(__func__); }
inline void CSysStopAndClean() { Send(__func__); }
inline void CSysExitGame() { Send(__func__); }
inline void CSysShowSdkLoginView() { Send(__func__); }
// Empty when the channel has no user.
inline std::string CSysGetPlatformUserID() { return AskText(__func__); }
inline void CSysPay(Text code, Text reward_id, Text role_name, Text reward_name, Text server_id,
                    Text account) {
  Send(__func__, {code, reward_id, role_name, reward_name, server_id, account});
}

struct CWarGameScene {
  static engine::Ref<engine::Node> create() { return Create("CWarGameScene"); }
  static void ConnectLoginServer() { Send(__func__); }
};

// The way in.
inline void CSysNetVersioned(Text version, Text channel) { Send(__func__, {version, channel}); }
inline void CSysNetServerList() { Send(__func__); }
inline std::string CLoginGetServerList() { return AskText(__func__); }
// `serverID` carries the game's title, not a server's number.
inline void CSysNetRegisterGame(Text userName, Text userPwd, Text userEmail, Text userPhone,
                                Text userPublisher, Text macID, Text serverID) {
  Send(__func__, {userName, userPwd, userEmail, userPhone, userPublisher, macID, serverID});
}
inline void CSysNetLoginGame(int loginType, Text macid, Text userName, Text userPwd, Text phoneinfo,
                             Text pathchannel, Text serverno) {
  Send(__func__, {loginType, macid, userName, userPwd, phoneinfo, pathchannel, serverno});
}
inline std::string CSysGetRandomName(Text kind) { return AskText(__func__, {kind}); }
inline void CSysNetCreateRole(int sequence, Text name, int hero_item, Text server) {
  Send(__func__, {sequence, name, hero_item, server});
}
inline void CSysNetEnterGame(Text host, Text port) { Send(__func__, {host, port}); }

// The player, live.
inline std::string CSysGetMySelfName() { return AskText(__func__); }
inline std::string CSysGetMySelfHeadIcon() { return AskText(__func__); }
inline int CSysGetMySelfLevel() { return AskInt(__func__); }
inline int CSysGetVipLevel() { return AskInt(__func__); }
inline int CSysGetHeroModelID() { return AskInt(__func__); }
inline int CSysGetMySelfBattleArrayID() { return AskInt(__func__); }
inline std::int64_t CSysGetMySelfExp() { return AskAmount(__func__); }
inline std::int64_t CSysGetMySelfMaxExp() { return AskAmount(__func__); }
inline std::int64_t CSysGetMySelfPhysical() { return AskAmount(__func__); }
inline std::int64_t CSysGetMySelfMaxPhysical() { return AskAmount(__func__); }
inline std::int64_t CSysGetMySelfGems() { return AskAmount(__func__); }
inline std::int64_t CSysGetMySelfCoin() { return AskAmount(__func__); }
inline std::int64_t CSysGetMySelfTotalBattle() { return AskAmount(__func__); }
inline int SysGetUnlockCheckPointID() { return AskInt(__func__); }
inline std::string CSysGetPlayerGuideID() { return AskText(__func__); }
inline void CSysNetPlayerGuide(int step) { Send(__func__, {step}); }

// Bag, heroes and formation.
inline void CSysNetGoods() { Send(__func__); }
inline std::string CSysGetGoods() { return AskText(__func__); }
inline void CSysNetCleanUpPack() { Send(__func__); }
// An empty `replaced` goes out as the number 0.
inline void CSysNetPutOnEquipment(Text hero, Text item, Text replaced) {
  Send(__func__, {hero, item, replaced.empty() ? Argument(0) : Argument(replaced)});
}
inline void CSysNetGetOffEquipment(Text hero, Text item) { Send(__func__, {hero, item}); }
inline void CSysNetSell(Text unit) { Send(__func__, {unit}); }
inline void CSysNetStrengthen(Text item, int item_type, int level) {
  Send(__func__, {item, item_type, level});
}
inline void CSysNetUseItem(Text item) { Send(__func__, {item}); }
inline void CSysNetCultivate(int shop_id, Text hero) { Send(__func__, {shop_id, hero}); }
inline void CSysNetCultivateConfirm(int attribute_id, Text hero) { Send(__func__, {attribute_id, hero}); }
inline void CSysNetMosaic(Text equipment, Text gem, int socket) { Send(__func__, {equipment, gem, socket}); }
inline void CSysNetSoulMosaicHero(Text hero, Text soul, int socket) { Send(__func__, {hero, soul, socket}); }
inline void CSysNetEmbattle(Text hero, int place) { Send(__func__, {hero, place}); }
inline void CSysNetBattleArray(int formation_id) { Send(__func__, {formation_id}); }

// The campaign.
inline void CSysNetBeginBattle(int copy_id, int stage_id) { Send(__func__, {copy_id, stage_id}); }
inline void CSysNetSweepBarrier(int copy_id, int stage_id, int count) {
  Send(__func__, {copy_id, stage_id, count});
}

// The walkable scene.
inline void CSysNetChangeScene(int map_id) { Send(__func__, {map_id}); }
inline void CSysDoChangeScene(int current_map, int target_map) { Send(__func__, {current_map, target_map}); }
inline int CSysGetCurrentSceneID() { return AskInt(__func__); }
inline void CSysMoveMyselfToNPC(int npc_id) { Send(__func__, {npc_id}); }
inline void CSysMoveMyselfToMap(int map_id) { Send(__func__, {map_id}); }
inline void CSysSetNPCState(int npc_id, Text marker) { Send(__func__, {npc_id, marker}); }
inline void CSysStartBotMove(bool moving) { Send(__func__, {moving}); }
inline void CSysCreateRobotForEachHero() { Send(__func__); }

// Tasks.
inline void CSysNetInitTaskInfo() { Send(__func__); }
inline std::string CSysGetTaskInfo() { return AskText(__func__); }
inline void CSysNetAcceptTask(int task_id) { Send(__func__, {task_id}); }
inline void CSysNetAbandonTask(int entity_id) { Send(__func__, {entity_id}); }
inline void CSysNetSynchronizeTask(int entity_id, int count) { Send(__func__, {entity_id, count}); }
inline void CSysNetCommitTask(int entity_id, int count) { Send(__func__, {entity_id, count}); }

// Friends and chat.
inline void CSysNetFriends() { Send(__func__); }
inline void CSysNetAddFriend(Text name) { Send(__func__, {name}); }
inline void CSysNetRemoveFriend(Text name) { Send(__func__, {name}); }
inline void CSysNetAddRecentContact(Text name) { Send(__func__, {name}); }
inline void CSysNetConfirmAddFriend(Text name) { Send(__func__, {name}); }
inline void CSysNetRefuseFriendRequest(Text name) { Send(__func__, {name}); }
inline void CSysNetFindNearby() { Send(__func__); }
inline void CSysNetSearchFriends(Text name) { Send(__func__, {name}); }
inline void CSysNetSendChatMessage(int channel, Text target, Text text) {
  Send(__func__, {channel, target, text});
}
inline void CSysNetInviteFriendBoss(int flip_hero_id) { Send(__func__, {flip_hero_id}); }
inline void CSysNetHelpFriendBoss(Text name, int help_kind) { Send(__func__, {name, help_kind}); }

// The store.
inline void CSysNetLotteryDraw(int shop_id) { Send(__func__, {shop_id}); }
inline void CSysNetBuy(int shop_id) { Send(__func__, {shop_id}); }
inline void CSysNetSyntheticItem(int formula_id) { Send(__func__, {formula_id}); }
inline void CSysNetPayment(int reward_id, Text receipt) { Send(__func__, {reward_id, receipt}); }
inline void CSysNetSendPaymentToPlatform(Text code) { Send(__func__, {code}); }

// Timers, rewards and announcements.
inline void CSysNetTimerInfo() { Send(__func__); }
inline void CSysNetRecover(const RecordId& timer) { Send(__func__, {ToArgument(timer)}); }
inline void CSysNetOffLineHandOn(int shop_id) { Send(__func__, {shop_id}); }
inline void CSysNetHandOnReward(const RecordId& timer, int rate_shop_id) {
  Send(__func__, {ToArgument(timer), rate_shop_id});
}
inline void CSysNetGetReward(int reward_id, int kind) { Send(__func__, {reward_id, kind}); }
inline void CSysNetDailyLoginInfo() { Send(__func__); }
inline void CSysNetNotice() { Send(__func__); }

// Animations. `on_end` names the entry point that is called at the end.
inline engine::Ref<engine::Node> CSysCreateActionNode(Text armature) { return Create(__func__, {armature}); }
inline void CSysPlayAnimation(engine::Node& node, Text animation) { Command(__func__, node, {animation}); }
inline void CSysPlayAnimation(engine::Node& node, int id, Text animation, Text on_end) {
  Command(__func__, node, {id, animation, on_end});
}
inline void CSysPlayAction(engine::Node& layout, Text timeline, Text on_end) {
  Command(__func__, layout, {timeline, on_end});
}

// Soldiers.
inline engine::Ref<engine::Node> CSysCreateSoldier(double x, double y, int side, Text title, double max_hp,
                                                   double hp, Text model) {
  return Create(__func__, {x, y, side, title, max_hp, hp, model});
}
inline void CSysExecuteAction(engine::Node& soldier, Text action, engine::Vec2 point, int effect_id,
                              Text on_end) {
  Command(__func__, soldier, {action, point, effect_id, on_end});
}
inline void CSysSetBlood(engine::Node& soldier, double taken, int hit_type) {
  Command(__func__, soldier, {taken, hit_type});
}
inline void CSysSetSoldierAnimationSpeed(double speed) { Send(__func__, {speed}); }

}  // namespace native
