// Random role names.
#include <array>

#include "realm/database.h"
#include "realm/dice.h"
#include "realm/features/features.h"

namespace realm {
namespace {

constexpr std::array kFamilies{"李",   "沈",   "顾",   "叶",   "萧",   "楚",   "陆",   "苏",
                               "江",   "秦",   "洛",   "温",   "谢",   "唐",   "白",   "林",
                               "慕容", "上官", "司徒", "南宫", "东方", "欧阳", "独孤", "夏侯"};
constexpr std::array kMen{"长风", "逸尘", "千帆", "云舟", "子墨", "星河", "无涯", "凌霄", "寒川", "青崖",
                          "问天", "惊鸿", "归远", "少卿", "景行", "怀瑾", "破晓", "听松", "知秋", "临渊"};
constexpr std::array kWomen{"若雪", "清歌", "念瑶", "芷晴", "晚照", "如烟", "采薇", "语嫣", "映月", "灵素",
                            "婉兮", "听雨", "落霞", "初晴", "梦蝶", "紫苏", "望舒", "含烟", "青黛", "疏影"};
// Bounds the database lookups. 24 families and 20 given names make 480 names for each kind, so
// draws collide more often as a server fills up.
constexpr int kTries = 20;

bool IsTaken(Database& db, int server, const std::string& name) {
  try {
    return FindRole(db, server, name) != 0;
  } catch (const StorageError&) {
    return false;  // only a suggestion: creating the role checks again
  }
}

}  // namespace

// Draws whole names until one is not taken on that server. After 20 taken draws the last one is
// returned all the same, so a caller cannot count on the name being free. Every kind other than
// "F" draws from the men's names.
std::string SuggestName(Database& db, Dice& dice, int server, std::string_view kind) {
  std::string name;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    name = dice.Pick(kFamilies);
    name += dice.Pick(kind == "F" ? kWomen : kMen);
    if (!IsTaken(db, server, name)) break;
  }
  return name;
}

}  // namespace realm
