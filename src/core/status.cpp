/*
 * Turns server status codes into player messages. Succeeded ends the wait display, then looks up
 * and toasts the text of any code but SUCCESS_CODE. The code is the index into the table, so
 * entries must keep their positions.
 */
#include "core/status.h"

#include <array>

#include "core/overlays.h"
#include "engine/log.h"

namespace game {
namespace {

// By code.
constexpr std::array<std::string_view, 19> kErrorTips{
    "失败",
    "",
    "您的金币不足",
    "您的钻石不足",
    "您的背包已满",
    "您的英雄携带量已达上限",
    "强化达到等级上限",
    "挂机时间未到",
    "英雄不存在",
    "物品不存在",
    "物品不可以出售",
    "武魂镶嵌的等级不够",
    "不是装备不能强化",
    "合成材料不足",
    "阵型为空",
    "关卡没开启",
    "体力不够",
    "添加的好友不在线",
    "好友不在线",
};

}  // namespace

std::string_view GetErrTips(int status) {
  // The table covers 0 to 18; the test for negatives must precede the indexing.
  if (status >= 0 && status < std::ssize(kErrorTips)) return kErrorTips[status];
  engine::log::Warning("状态码未注册到脚本文件！\t{}", status);
  return "";
}

bool Succeeded(int status) {
  NetLoadingHide();
  if (status != SUCCESS_CODE) ToastShow(GetErrTips(status));
  return status == SUCCESS_CODE;
}

}  // namespace game
