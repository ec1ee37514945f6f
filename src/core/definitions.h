#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace game {

inline constexpr std::string_view g_GameClientVersion = "1.3.0";

inline constexpr struct ChannelList {
  std::string_view QIHOO360 = "qihoo360", ZHUSHOU91 = "zhushou91", ALIPAY = "alipay";
} gChannelList;

enum class kPaymentType {
  PAYMENT_SDK_NONE,
  PAYMENT_SDK_IOS,
  PAYMENT_SDK_IPAD,
  PAYMENT_SDK_ALIPAY,
  PAYMENT_SDK_QIHOO360,
  PAYMENT_SDK_MOBILEMM,
  PAYMENT_SDK_WOGAME,
  PAYMENT_SDK_PAY21CN,
  PAYMENT_SDK_MIGU,
};

enum class gCopyType { Common = 1 };
enum class gItemType { HERO = 1, EQUIP, EGG, DIAMOND, MOHUN, OTHER };  // DIAMOND is a gem, MOHUN a soul
enum class gItemSort { HAT = 1, WEAPON, RING, NECKLACE, ARMOUR, SHOE };
// PLATFORM is diamonds.
enum class gRewardType { PLATFORM = 1, GOLD, ITEMS, PROPS, STRENGTHEN, EXP, PHYSICAL, TIMER };
enum class gTaskType { COMMON = 1, REDO, REDO_PER_DAY, REDO_PER_WEEK };
enum class gTaskEventType { KILL = 1, TIMER, FIND_ITEM, FIND_NPC };

inline constexpr std::string_view gNotUsed = "0";
inline constexpr int MaxShowGoldNum = 10000;
inline constexpr int gItemSoldPrice = 100;

inline constexpr int gAccountInputMax = 12;
inline constexpr int gPasswordInputMax = 12;
inline constexpr float gEditBoxFontSize = 8;
inline constexpr engine::Color gEditBoxFontColor{255, 255, 255};

inline constexpr std::string_view gIconHead;
inline constexpr std::string_view gIconEnd = ".png";
inline constexpr engine::Size gItemIconSize{80, 80};

// The last three are `Lookface` stems.
inline constexpr struct OtherIcons {
  std::string_view HeroBg = "zx_yxdk.png", FormationBg = "zx_zxd.png";
  std::string_view GoldIcon = "jinbi", ExpIcon = "jingyan", PlatformIcon = "zuanshi";
} gOtherIcon;

// The frame of a `Lookface` stem.
std::string IconName(std::string_view lookface);
// The frame and the text colour of a quality. One outside 1 to 6 looks like 1.
std::string_view gQuality(int quality);
engine::Color gQualityColor(int quality);

}  // namespace game
