/*
 * Binds names to native functions by reference, so a call through such a name is the native call
 * itself, with nothing checked, converted or stored between. A reference carries no default
 * arguments, so a caller passes each parameter. It also binds to one function, which is why an
 * overloaded native name gets small inline functions instead. What needs a decision first, such as
 * a look at the current map or the music switch, is declared here as an ordinary function and
 * defined in bridge.cpp.
 */
#pragma once

#include <optional>
#include <string_view>

#include "native/calls.h"

// The game's names for the native calls. Most only forward, so they are the native function under another
// name; calls.h has their parameters.
namespace game {

// The device and the way in.
inline constexpr auto& SysConnectLoginServer = native::CWarGameScene::ConnectLoginServer;
inline constexpr auto& SysNetVersioned = native::CSysNetVersioned;
inline constexpr auto& SysGetClientVersion = native::CLoginGetClientVersion;
inline constexpr auto& SysNetServerList = native::CSysNetServerList;
inline constexpr auto& SysAccountRegister = native::CSysNetRegisterGame;
inline constexpr auto& SysNetLoginGame = native::CSysNetLoginGame;
inline constexpr auto& LoginGetRandomName = native::CSysGetRandomName;
inline constexpr auto& SysNetCreateRole = native::CSysNetCreateRole;
inline constexpr auto& SysNetEnterGame = native::CSysNetEnterGame;
inline constexpr auto& SysLoadResource = native::CSysLoadResource;
inline constexpr auto& SysSetFirstSearchPath = native::CSysSetFirstSearchPath;
inline constexpr auto& SysSetBaseURL = native::CSysSetBaseURL;
inline constexpr auto& SysStartResourceUpdate = native::CSysStartResourceUpdate;
inline constexpr auto& SysUncompressAPK = native::CSysUncompressAPK;
inline constexpr auto& SysShowAppDownloadPage = native::CSysShowAppDownloadPage;
inline constexpr auto& SysExitGame = native::CSysExitGame;
// `QuitGameCallback` calls this last, once the screen is cleared, the toast is shown and the
// schedule is stopped.
inline constexpr auto& SysStopAndClean = native::CSysStopAndClean;
// Plays without a look at the music switch. Where the player's setting must count, call
// `PlayMusicIfOn`, which tests `IsPlayMusic` and then comes here.
inline constexpr auto& SysPlayBackgroundMusic = native::CSysPlayBackgroundMusic;
inline constexpr auto& SysStopPlayBackgroundMusic = native::CSysStopPlayBackgroundMusic;
inline constexpr auto& SysCurrentTime = native::CSysCurrentTime;

// The player. Nothing of this is stored: ask at the moment of use.
inline constexpr auto& SysGetMySelfName = native::CSysGetMySelfName;
inline constexpr auto& SysGetMySelfLevel = native::CSysGetMySelfLevel;
inline constexpr auto& SysGetMySelfExp = native::CSysGetMySelfExp;
inline constexpr auto& SysGetMySelfMaxExp = native::CSysGetMySelfMaxExp;
// Vit here is `Physical` in the native name, and so is the maximum below. Look for both words when
// following the value.
inline constexpr auto& SysGetMySelfVit = native::CSysGetMySelfPhysical;
inline constexpr auto& SysGetMySelfMaxVit = native::CSysGetMySelfMaxPhysical;
inline constexpr auto& SysGetMySelfGems = native::CSysGetMySelfGems;
// The game's gold is the native side's coin. `kCatapult` has Gold and Coin as two separate
// columns, so coin there must not be read as this one.
inline constexpr auto& SysGetMySelfGold = native::CSysGetMySelfCoin;
// The native name says `TotalBattle` for the same value.
inline constexpr auto& SysGetMySelfFightingCapacity = native::CSysGetMySelfTotalBattle;
inline constexpr auto& SysGetMySelfVip = native::CSysGetVipLevel;
inline constexpr auto& SysGetMySelfHeadIcon = native::CSysGetMySelfHeadIcon;
inline constexpr auto& SysGetHeroModelID = native::CSysGetHeroModelID;
inline constexpr auto& SysGetMySelfBattleArrayID = native::CSysGetMySelfBattleArrayID;
// The bag as the native side gives it, not yet decoded. `SysGetGoods` in bag.cpp calls the same
// native function and turns the answer into a `BagList`, or into nothing if that fails.
inline constexpr auto& SysGetBagInfo = native::CSysGetGoods;

// Bag, heroes and formation.
inline constexpr auto& SysNetGoods = native::CSysNetGoods;
inline constexpr auto& SysNetCleanUpPack = native::CSysNetCleanUpPack;
inline constexpr auto& SysNetPutOnEquipment = native::CSysNetPutOnEquipment;
inline constexpr auto& SysNetGetOffEquipment = native::CSysNetGetOffEquipment;
// Sells heroes as well, despite its name: the confirm box sends a hero's bag id through it just as
// it sends an item's.
inline constexpr auto& SysNetEquipSell = native::CSysNetSell;
inline constexpr auto& SysNetStrengthen = native::CSysNetStrengthen;
inline constexpr auto& SysNetUseItem = native::CSysNetUseItem;
inline constexpr auto& SysNetCultivate = native::CSysNetCultivate;
inline constexpr auto& SysNetCultivateConfirm = native::CSysNetCultivateConfirm;
// Takes the equipment, the gem and the socket. Both are named by their own bag ids, not by the
// item ids that `Sockets` holds.
inline constexpr auto& SysNetMosaic = native::CSysNetMosaic;
// Takes the hero, the soul and the socket. The arguments have the same types as those passed to
// `SysNetMosaic`, so the compiler won't notice if the two calls are mixed up.
inline constexpr auto& SysNetSoulMosaicHero = native::CSysNetSoulMosaicHero;
inline constexpr auto& SysNetEmbattle = native::CSysNetEmbattle;
inline constexpr auto& SysNetBattleArray = native::CSysNetBattleArray;

// The campaign.
inline constexpr auto& SysNetBeginBattle = native::CSysNetBeginBattle;
inline constexpr auto& SysNetSweepBarrier = native::CSysNetSweepBarrier;

// The walkable scene.
inline constexpr auto& SysNetChangeScene = native::CSysNetChangeScene;
// The map being left comes first, then the one to enter. Both are plain numbers, so a swap would
// compile.
inline constexpr auto& SysDoChangeScene = native::CSysDoChangeScene;
// Comparable with the result of `SysGetNpcMapID`: `SysMoveMyselfToNPC` walks at once if the two
// are equal and changes the scene if not.
inline constexpr auto& SysGetCurrentSceneID = native::CSysGetCurrentSceneID;
inline constexpr auto& SysMoveMyselfToMap = native::CSysMoveMyselfToMap;
inline constexpr auto& SysSetNPCState = native::CSysSetNPCState;
inline constexpr auto& SysStartBotMove = native::CSysStartBotMove;
inline constexpr auto& SysCreateRobotForEachHero = native::CSysCreateRobotForEachHero;
// Searches the NPC table and is empty when no row has the id, so test it before use.
std::optional<int> SysGetNpcMapID(int npc_id);
// Changes the map first if the NPC stands on another.
void SysMoveMyselfToNPC(int npc_id);

// Tasks.
inline constexpr auto& SysNetInitTaskInfo = native::CSysNetInitTaskInfo;
inline constexpr auto& SysNetAcceptTask = native::CSysNetAcceptTask;
inline constexpr auto& SysNetAbandonTask = native::CSysNetAbandonTask;
inline constexpr auto& SysNetSynchronizeTask = native::CSysNetSynchronizeTask;
inline constexpr auto& SysNetCommitTask = native::CSysNetCommitTask;
// Not a plain alias, because the native answer has to pass through `GetContentTable` to become
// readable content. The conversion is repeated on each call, so keep the result when reading
// several fields.
inline native::Content SysGetTaskInfo() { return native::GetContentTable(native::CSysGetTaskInfo()); }

// Friends and chat.
inline constexpr auto& SysNetAddFriend = native::CSysNetAddFriend;
inline constexpr auto& SysNetRemoveFriend = native::CSysNetRemoveFriend;
inline constexpr auto& SysNetAddRecentContact = native::CSysNetAddRecentContact;
// This and the next are bound to `CSysNet` functions, although their own names lack the `Net` that
// their neighbours have.
inline constexpr auto& SysAllFriends = native::CSysNetFriends;
inline constexpr auto& SysConfirmAddFriend = native::CSysNetConfirmAddFriend;
inline constexpr auto& SysNetFindNearby = native::CSysNetFindNearby;
inline constexpr auto& SysNetSearchFriends = native::CSysNetSearchFriends;
inline constexpr auto& SysNetRefuseFriendRequest = native::CSysNetRefuseFriendRequest;
// Shares one native call with the private message below; the channel number tells them apart.
void SysSendWorldChatMessage(std::string_view text);
void SysSendPrivateChatMessage(std::string_view target, std::string_view text);

// The store.
inline constexpr auto& SysNetLotteryDraw = native::CSysNetLotteryDraw;
inline constexpr auto& SysNetBuy = native::CSysNetBuy;
inline constexpr auto& SysNetSyntheticItem = native::CSysNetSyntheticItem;
inline constexpr auto& SysNetPayment = native::CSysNetPayment;
inline constexpr auto& SysNetSendPaymentToPlatform = native::CSysNetSendPaymentToPlatform;

// Timers, rewards and announcements.
inline constexpr auto& SysNetTimerInfo = native::CSysNetTimerInfo;
inline constexpr auto& SysNetRecover = native::CSysNetRecover;
inline constexpr auto& SysNetOffLineHandOn = native::CSysNetOffLineHandOn;
inline constexpr auto& SysNetRewardOfHandOn = native::CSysNetHandOnReward;
inline constexpr auto& SysNetGetReward = native::CSysNetGetReward;
inline constexpr auto& SysNetDailyLoginInfo = native::CSysNetDailyLoginInfo;
inline constexpr auto& SysNetNotice = native::CSysNetNotice;

// Animations. A node is null when none can be made from that name; `on_end` names an entry point.
inline constexpr auto& SysCreateActionNode = native::CSysCreateActionNode;
inline constexpr auto& SysPlayAction = native::CSysPlayAction;
// `CSysPlayAnimation` is overloaded, so `auto&` could not tell which one to bind. This picks the
// form that reports no end.
inline void SysPlayAnimation(engine::Node& node, std::string_view animation) {
  native::CSysPlayAnimation(node, animation);
}
// The form with an id and an `on_end` name. It has a name of its own, so the choice is plain at
// the call.
inline void SysPlayAnimationFunc(engine::Node& node, int id, std::string_view animation,
                                 std::string_view on_end) {
  native::CSysPlayAnimation(node, id, animation, on_end);
}

// Soldiers. Side 0 is the player's; hit type 1 is the finishing blow.
inline constexpr auto& CreateSoldier = native::CSysCreateSoldier;
inline constexpr auto& SysExecuteAction = native::CSysExecuteAction;
inline constexpr auto& SysSetBlood = native::CSysSetBlood;
inline constexpr auto& SysSetSoldierAnimationSpeed = native::CSysSetSoldierAnimationSpeed;

// Plays the track while the music switch is on, and stops the music while it is off.
void PlayMusicIfOn(std::string_view file);

}  // namespace game
