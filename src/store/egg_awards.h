#pragma once

#include <span>

// What a draw from the hero eggs gave.
namespace game {

enum class EggType { EGG_LOW = 1, EGG_MID, EGG_HIGH };

inline constexpr int kTenAwardSlots = 10;

// One item, with a showcase of what else that egg holds.
void UIShowLotteryData(EggType tier, int item_id);
// At most `kTenAwardSlots` items.
void UIShowLotteryTenData(std::span<const int> item_ids);

}  // namespace game
