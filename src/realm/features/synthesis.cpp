// Combining by formula. The steps of a capture are formulas too.
#include <array>

#include "realm/dice.h"
#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/purse.h"
#include "realm/rewards.h"

namespace realm {
namespace {

struct MaterialColumns {
  std::string_view item;
  std::string_view count;
};

constexpr std::array<MaterialColumns, 3> kMaterials{
    {{"Itemtype1", "Num1"}, {"Itemtype2", "Num2"}, {"Itemtype3", "Num3"}}};
constexpr int kCertain = 100;

// Checks and takes slot by slot, so that two slots naming the same item add up: with 4 held and
// slots asking for 2 and 3, the second finds only 2 left and refuses. A slot with item 0 asks for
// nothing.
Status TakeMaterials(Role& role, const Row& formula) {
  bool keep = formula.Int("Keep") != 0;  // only ever the first
  for (const MaterialColumns& columns : kMaterials) {
    const int item = formula.Int(columns.item);
    const int count = item != 0 ? formula.Int(columns.count) : 0;
    if (CountSpare(role, item) < count) return Status::NoMaterials;
    // The exchange clears the flag on the first pass, so a kept first material must be held but is
    // not used up.
    if (!std::exchange(keep, false)) TakeSpare(role, item, count);
  }
  const int forfeit = formula.Int("Forfeit");
  // Takes every spare unit of this item, however many there are; having none is no obstacle.
  TakeSpare(role, forfeit, CountSpare(role, forfeit));
  return Status::Success;
}

Answer Combine(Turn& turn, int formula_id) {
  const Row* formula = turn.tables[Name::Synthesis].Find(formula_id);
  if (!formula) return Status::Failed;
  if (const Status taken = TakeMaterials(turn.role, *formula); Refused(taken)) return taken;
  const Price price{.gold = formula->Int("Money"), .diamonds = formula->Int("Rmb")};
  if (const Status paid = Pay(turn.role, price); Refused(paid)) return paid;
  DropStaleInvitation(turn.tables, turn.role);

  // The materials and the price have already left the role when the dice are thrown.
  if (!turn.dice.Chance(formula->Int("Probability"), kCertain)) return Answer::Setback(Status::Failed);
  return Award(turn, YieldOf(turn.tables, formula_id), Occasion::Synthesis);
}

}  // namespace

// Goes from the formula to its Shop row and returns that row's Item, which is what Award is given.
// 0 when either row is missing.
int YieldOf(const Tables& tables, int formula_id) {
  const Row* formula = tables[Name::Synthesis].Find(formula_id);
  const Row* yield = formula ? tables[Name::Shop].Find(formula->Int("Shop")) : nullptr;
  return yield ? yield->Int("Item") : 0;
}

void AddSynthesis(Requests& requests) {
  requests.Add({"CSysNetSyntheticItem", "UICombineCallBack"}, Combine);
}

}  // namespace realm
