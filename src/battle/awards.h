#pragma once

#include <map>
#include <optional>

#include "native/content.h"

namespace game {

enum class AwardKind { kDiamonds = 1, kGold = 2, kItem = 3, kPrestige = 4, kExperience = 6 };

// What a battle or a sweep grants: an amount for each kind, and for `kItem` one item id.
using AwardMap = std::map<AwardKind, double>;

// From a decoded "Rewards" text. Absent unless that is a record; unknown kinds are left out.
std::optional<AwardMap> DecodeAwardMap(const native::Content& json);

}  // namespace game
