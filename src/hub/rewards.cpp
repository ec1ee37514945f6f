// Announces every granted reward with one toast.
#include "hub/rewards.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "hub/modules.h"
#include "hub/sign_in.h"
#include "native/entry_points.h"

namespace game {
namespace {

// Holds an amount, or for items their ids.
struct RewardEntry {
  gRewardType Type{};
  double amount = 0;
  std::vector<int> item_ids;
};

// Items use every value as an id, other types only the first value as their amount. An empty list
// leaves the amount at 0, and an item value that is not an integer becomes id 0.
RewardEntry DecodeReward(const native::Content& json) {
  RewardEntry reward{.Type = static_cast<gRewardType>(json.Int("Type"))};
  const auto values = json["Values"].Items();
  if (reward.Type == gRewardType::ITEMS) {
    for (const native::Content& value : values) reward.item_ids.push_back(value.Int().value_or(0));
  } else if (!values.empty()) {
    reward.amount = values.front().Number().value_or(0);
  }
  return reward;
}

// Ids without a row in the item table are left out, so the result can be empty.
std::string ItemNames(const std::vector<int>& item_ids) {
  std::vector<std::string> names;
  for (const int id : item_ids) {
    if (const auto item = First(SysGetItemStatic(kItem.ID, id))) names.push_back(item->Name);
  }
  return fmt::to_string(fmt::join(names, " "));
}

std::string RewardText(const RewardEntry& reward) {
  switch (reward.Type) {
    case gRewardType::PLATFORM:
      return "钻石" + NumberText(reward.amount);
    case gRewardType::GOLD:
      return "金币" + NumberText(reward.amount);
    case gRewardType::ITEMS:
      return ItemNames(reward.item_ids);
    case gRewardType::PROPS:
      return "声望" + NumberText(reward.amount);
    case gRewardType::EXP:
      return "经验" + NumberText(reward.amount);
    // A type without a text of its own adds nothing but the space that `LogicGetRewardTips` puts
    // after each reward.
    default:
      return "";
  }
}

// Gold 100 and experience 50 become "获得了金币100 经验50 ", given that `NumberText` writes plain digits.
std::string LogicGetRewardTips(const std::vector<RewardEntry>& rewards) {
  std::string text = "获得了";
  for (const RewardEntry& reward : rewards) text += RewardText(reward) + " ";
  return text;
}

void LogicGlobReward(int status, RewardSource source, const native::Content& list) {
  // Checked before the source, so a failure is reported whatever asked for the reward.
  if (status != SUCCESS_CODE) {
    NetLoadingHide();
    return ToastShow(GetErrTips(status));
  }
  // Sources outside this range get no toast and leave the sign-in state as it is.
  if (source < RewardSource::kDailySignIn || source > RewardSource::kGift) return;
  // Done before the list is decoded, so the sign-in counts as rewarded even when the list cannot
  // be read and no toast appears.
  if (source == RewardSource::kDailySignIn) SignInSetRewardState();
  if (const auto rewards = DecodeList(list, DecodeReward)) ToastShow(LogicGetRewardTips(*rewards));
}

}  // namespace

void InitRewards() { native::Offer("LogicGlobReward", LogicGlobReward); }

}  // namespace game
