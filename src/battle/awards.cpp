/*
 * Turns a decoded record into amounts by kind, reading the keys "1", "2", "3", "4" and "6" and
 * dropping those whose value is no number, so {"2": 500, "9": 1} yields 500 gold alone.
 */
#include "battle/awards.h"

#include <string>

namespace game {

std::optional<AwardMap> DecodeAwardMap(const native::Content& json) {
  using enum AwardKind;
  if (!json.IsRecord()) return std::nullopt;
  AwardMap awards;
  for (const AwardKind kind : {kDiamonds, kGold, kItem, kPrestige, kExperience}) {
    const native::Content member = json[std::to_string(static_cast<int>(kind))];
    if (kind == kItem && !member.Int()) continue;  // no item has such an id
    if (const auto value = member.Number()) awards[kind] = *value;
  }
  return awards;
}

}  // namespace game
