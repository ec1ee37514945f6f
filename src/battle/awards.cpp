#include "battle/awards.h"

#include <string>

namespace game {

std::optional<AwardMap> DecodeAwardMap(const native::Content& json) {
  using enum AwardKind;
  if (!json.IsRecord()) return std::nullopt;
  AwardMap awards;
  for (const AwardKind kind : {kDiamonds, kGold, kItem, kPrestige, kExperience}) {
    if (const auto value = json[std::to_string(static_cast<int>(kind))].Number()) awards[kind] = *value;
  }
  return awards;
}

}  // namespace game
