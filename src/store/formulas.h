#pragma once

#include <array>
#include <optional>

#include "core/rows.h"

// What a `Synthesis` formula takes and gives.
namespace game {

struct Material {
  int item_id = 0;  // 0 is an empty slot
  int amount = 0;
};

inline constexpr int kMaterialSlots = 3;
using Materials = std::array<Material, kMaterialSlots>;

Materials MaterialsOf(const SynthesisRow& formula);
// The first row of the reward that the formula grants.
std::optional<RewardRow> YieldOf(const SynthesisRow& formula);
// Whether the bag holds the materials. The price is left to the server.
bool LogicIsCombineEnable(const SynthesisRow& formula);

}  // namespace game
