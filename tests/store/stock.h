#pragma once

#include <map>

#include "core/bag.h"

namespace game {

// Makes the bag hold these amounts of these items, besides `others`.
inline void Stock(const std::map<int, int>& amounts, BagList others = {}) {
  for (const auto& [item, amount] : amounts) {
    others.push_back({.ID = std::to_string(item),
                      .ItemType = item,
                      .Position = UnitKind::kItem,
                      .Used = "0",
                      .Amount = amount});
  }
  ParseBagJson(others);
}

}  // namespace game
