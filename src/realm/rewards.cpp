/*
 * Turns Reward groups into loot and books loot on a role. Roll picks from a group's rows, GrantOne
 * puts each reward where its kind belongs, and Purchase and Award combine these with payment or
 * with news to the players. Grants change the role at once and nothing here takes them back, so
 * after a refusal the caller holds a partly changed role.
 */
#include "realm/rewards.h"

#include <algorithm>

#include "realm/dice.h"
#include "realm/inventory.h"
#include "realm/purse.h"
#include "realm/society.h"
#include "realm/timers.h"
#include "realm/wire.h"

namespace realm {
namespace {

tables::Rows RowsOf(const Turn& turn, int group) { return turn.tables[Name::Reward].Where("Reward", group); }

Reward RewardOf(const Row& row) {
  return {.kind = static_cast<RewardKind>(row.Int("Type")),
          .value = row.Int("Num"),
          .count = std::max(1, row.Int("Max_num")),
          .rare = row.Int("Broadcasting") != 0};
}

bool IsCertain(const Row& row) { return row.Int("Absolute") != 0; }

// Certain rows weigh nothing here because Roll grants them anyway; drawing one would waste the
// draw.
int WeightOf(const Row& row) { return IsCertain(row) ? 0 : std::max(0, row.Int("Probability")); }

// Walks the rows, taking each weight off the mark until it reaches 0. With weights 30, 0 and 70, a
// mark of 30 takes the first row and 31 the third; a row of weight 0 cannot bring a positive mark
// down, so it is never drawn.
const Row* DrawByWeight(Dice& dice, tables::Rows rows) {
  int total = 0;
  for (const Row* row : rows) total += WeightOf(*row);
  // Null when no row has weight; there is then no range to throw the dice in.
  if (total == 0) return nullptr;
  int mark = dice.Between(1, total);
  return *std::ranges::find_if(rows, [&](const Row* row) { return (mark -= WeightOf(*row)) <= 0; });
}

// Only an item can be refused. The other kinds end in Success, even those that change nothing.
Status GrantOne(const Turn& turn, Role& role, const Reward& reward) {
  switch (reward.kind) {
    case RewardKind::Item:
      return AddItem(turn.tables, role, reward.value, reward.count);
    case RewardKind::Diamonds:
      Credit(role.diamonds, reward.value);
      break;
    case RewardKind::Gold:
      Credit(role.gold, reward.value);
      break;
    case RewardKind::Stamina:
      Credit(role.stamina, reward.value);
      break;
    case RewardKind::Exp:
      GainExp(turn.tables, role, reward.value);
      break;
    case RewardKind::Timer:
      StartTimer(turn, role, reward.value);
      break;
    case RewardKind::Cultivation:  // belongs to one hero, not to the role
    case RewardKind::Nothing:
      break;
  }
  return Status::Success;
}

}  // namespace

Loot Roll(const Turn& turn, int group) {
  const tables::Rows rows = RowsOf(turn, group);
  const Row* drawn = DrawByWeight(turn.dice, rows);
  Loot loot;
  for (const Row* row : rows) {
    const Reward reward = RewardOf(*row);
    // A weighted row of kind Nothing can win the draw and adds no loot, which is how a group gets
    // its blanks.
    if ((row == drawn || IsCertain(*row)) && reward.kind != RewardKind::Nothing) loot.push_back(reward);
  }
  return loot;
}

void Append(Loot& loot, const Loot& more) { loot.insert(loot.end(), more.begin(), more.end()); }

int Total(const Loot& loot, RewardKind kind) {
  int total = 0;
  for (const Reward& reward : loot) {
    // Credit keeps a large sum from overflowing, as it does for balances.
    if (reward.kind == kind) Credit(total, reward.value);
  }
  return total;
}

// Looks at each item row however unlikely, so the result does not depend on the dice. With 3 free
// seats and 10 rolls, one hero among the rows is enough for TooManyHeroes.
Status CheckRoom(const Turn& turn, std::initializer_list<int> groups, int times) {
  const bool seats = FreeHeroSeats(turn.role) >= times;
  const bool slots = FreeSlots(turn.role) >= times;
  for (const int group : groups) {
    for (const Row* row : RowsOf(turn, group)) {
      const Reward reward = RewardOf(*row);
      if (reward.kind != RewardKind::Item) continue;
      const bool hero = TypeOf(turn.tables, reward.value) == ItemType::Hero;
      if (hero && !seats) return Status::TooManyHeroes;
      if (!hero && !slots) return Status::BagFull;
    }
  }
  return Status::Success;
}

Status Grant(const Turn& turn, Role& role, const Loot& loot) {
  for (const Reward& reward : loot) {
    if (const Status granted = GrantOne(turn, role, reward); Refused(granted)) return granted;
  }
  return Status::Success;
}

Status Grant(Turn& turn, int group) { return Grant(turn, turn.role, Roll(turn, group)); }

Status Purchase(Turn& turn, const Row& offer) {
  const Status paid = Pay(turn.role, PriceOf(offer));
  // A player who cannot pay causes no roll.
  return Refused(paid) ? paid : Grant(turn, offer.Int("Item"));
}

void Announce(const Turn& turn, const Loot& loot) {
  for (const Reward& reward : loot) {
    const Row* item = reward.kind == RewardKind::Item ? turn.tables[Name::Item].Find(reward.value) : nullptr;
    if (!reward.rare || !item) continue;
    Post(turn, Channel::SystemTip,
         "恭喜" + turn.role.name + "获得了" + std::string(item->Text("Name")) + "！");
  }
}

Status Award(Turn& turn, int group, Occasion occasion) {
  // Rolled once and kept, so that what is announced, shown and granted is the same loot. Grant
  // with a group would roll again.
  const Loot loot = Roll(turn, group);
  Announce(turn, loot);
  if (!loot.empty()) {
    turn.pushes.push_back(
        {kRewardEntryPoint, {Code(Status::Success), Code(occasion), wire::RewardList(loot)}});
  }
  return Grant(turn, turn.role, loot);
}

}  // namespace realm
