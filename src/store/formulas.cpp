/*
 * Reads the materials and the yield out of a formula and checks the materials against the bag.
 */
#include "store/formulas.h"

#include <algorithm>
#include <map>

#include "core/bag.h"
#include "core/static_tables.h"

namespace game {
namespace {

// Heroes count too, unless they wear something.
std::int64_t LogicGetItemNum(int item_id) {
  std::int64_t count = SysGetItemNum(item_id);
  for (const auto& [id, hero] : gBagHero) {
    // An entry adds its whole amount, but one with equips adds nothing.
    if (hero.gItemId == item_id && hero.equips.empty()) count += hero.gAmount;
  }
  return count;
}

}  // namespace

Materials MaterialsOf(const SynthesisRow& formula) {
  return {{{formula.ItemType1, formula.Num1},
           {formula.ItemType2, formula.Num2},
           {formula.ItemType3, formula.Num3}}};
}

std::optional<RewardRow> YieldOf(const SynthesisRow& formula) {
  // The formula names a shop row, whose Item leads to the reward; without that row there is no
  // yield.
  const auto offer = SysGetShopRow(formula.Shop);
  return offer ? FirstRewardOf(offer->Item) : std::nullopt;
}

bool LogicIsCombineEnable(const SynthesisRow& formula) {
  // Amounts are summed per item: two slots asking for 2 and 3 of the same item need 5. A formula
  // without materials passes.
  std::map<int, std::int64_t> needed;
  for (const Material& material : MaterialsOf(formula)) {
    if (material.item_id != 0) needed[material.item_id] += material.amount;
  }
  return std::ranges::all_of(needed,
                             [](const auto& need) { return LogicGetItemNum(need.first) >= need.second; });
}

}  // namespace game
