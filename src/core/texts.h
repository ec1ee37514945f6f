/*
 * Keeps fixed texts for the player as compile-time constants. Each is a view of a string literal,
 * so it stays valid for the whole run and can be held without a copy. A text with "{}" is a
 * pattern: the caller passes one argument for each pair of braces, in the order in which they
 * stand.
 */
#pragma once

#include <array>
#include <string_view>

// The texts that several modules share. "{}" is filled with fmt::format.
namespace game {

// The level 30 is part of the text, so it has to be edited here by hand if that level changes.
inline constexpr std::string_view gNotOpenTips = "该功能30级后开放，敬请期待！";
inline constexpr std::string_view gLoadingServerList = "正在加载服务器列表...";

// The last takes the hotline's number.
inline constexpr std::array<std::string_view, 5> gInfoLabelArray{
    "抽蛋可以获得强大的英雄，让你赢在起跑线。", "调整布阵英雄可以影响出手顺序",
    "记得给我们好评哟，会有额外的惊喜哦", "要仔细查看公告哦，更多精彩活动等着你。", "美女客服电话：{}"};

// The type only groups the texts under one object, read as gProgressState.UNZIP. The member
// initialisers supply the values, so the object needs no arguments.
inline constexpr struct ProgressStates {
  std::string_view CONNECTTING = "玩命连接服务器...";
  std::string_view VERSION = "玩命进行版本验证..";
  std::string_view SERVERLIST = "玩命获取服务器列表中..";
  std::string_view UPLOADING = "玩命下载更新资源..";
  std::string_view LOADRESOURCE = "玩命加载游戏资源..";
  std::string_view UNZIP = "玩命解压文件资源..";
} gProgressState;

inline constexpr std::string_view gInlayReplaceStr = "覆盖镶嵌会摧毁原有宝石，是否继续操作？";
inline constexpr std::string_view gInlayConfirmStr = "是否镶嵌该宝石？";
// The first argument is what gets replaced, the second what the text says will be destroyed.
inline constexpr std::string_view gMohunReplaceStr = "是否用该武魂替换[{}],[{}]将被销毁！";
inline constexpr std::string_view gMohunConfirmStr = "是否镶嵌该武魂？";
// The unit is in the text, so 500 alone gives "花费500金币进行强化".
inline constexpr std::string_view gStrengthenConfirmStr = "花费{}金币进行强化";
inline constexpr std::string_view gGoldCultivateConfirmStr = "花费{}金币进行培养";
inline constexpr std::string_view gGemCultivateConfirmStr = "花费{}钻石进行培养";
inline constexpr std::string_view gFriendCaptureBossStr = "是否邀请好友弹？";
inline constexpr std::string_view gFriendBossCostGoldStr = "花费{}金币帮助好友进行谈英雄";
inline constexpr std::string_view gFriendBossCostGemStr = "花费{}钻石帮助好友进行谈英雄";

// The item that is lacking.
inline constexpr std::string_view gCaptureBossStr =
    "几位英雄被墨魇王软禁多年，心灰意冷。\n"
    "需要[{}]才能上门劝说，\n"
    "完成村长的任务即可获得。";
// The proof item, the price, the two materials and the reward.
inline constexpr std::string_view gCaptureBossTip1Str =
    "带上“{}”，就可以继续劝说英雄。\n"
    "本次劝说花费{}，需要备齐：\n"
    "{}\n"
    "{}\n"
    "劝说可以获得{}，\n"
    "攒满即可进入下一阶段。";
// Takes no arguments, unlike the texts just before and after it.
inline constexpr std::string_view gCaptureBossTip2Str =
    "恭喜，本阶段已经完成！\n"
    "下一阶段已经开启，\n"
    "您也可以现在就领取奖励。";
// The reward and the two materials.
inline constexpr std::string_view gCaptureBossTip3Str =
    "现在收手，可以领取{}，\n"
    "领取将消耗：\n"
    "{}\n"
    "{}\n"
    "坚持到最后，最好的奖励\n"
    "是一位红色品质的英雄。\n"
    "现在领取会用掉全部进度，\n"
    "确定要领取吗？";

inline constexpr struct MessageTips {
  std::string_view NotFoot = "背包中没有“果篮”不能去慰问英雄!\n“果篮”可以完成村长的任务\n获得也可在商城购买";
} gMessageTips;

}  // namespace game
