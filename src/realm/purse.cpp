/*
 * Prices offers, takes payment and credits gains, with the limits for experience and stamina read
 * from the Level row of the role's level. Pay refuses what the role cannot afford, while Credit
 * cuts off what exceeds the greatest balance. GainExp builds on Credit and then turns experience
 * into levels.
 */
#include "realm/purse.h"

#include <algorithm>
#include <array>

namespace realm {
namespace {

using tables::Name;
using tables::Row;
using tables::Tables;

constexpr int kDiamondShop = 1;
constexpr int kFullPrice = 100;
constexpr std::int64_t kMaxBalance = 999'999'999;
// The diamonds to be bought for each VIP level.
constexpr std::array kVipSteps{100, 500, 1000, 2000, 5000, 10'000, 20'000, 50'000};

int LevelColumn(const Tables& tables, const Role& role, std::string_view column) {
  const Row* level = tables[Name::Level].Find(role.level);
  return level ? level->Int(column) : 0;
}

}  // namespace

const Row* FindOffer(const Tables& tables, int id, OfferKind kind) {
  const Row* offer = tables[Name::Shop].Find(id);
  return offer && offer->Int("Sort") == Code(kind) ? offer : nullptr;
}

Price PriceOf(const Row& offer) {
  // Multiplied in 64 bits, then rounded down: 99 at a rebate of 50 costs 49.
  const auto amount = static_cast<int>(std::int64_t{offer.Int("Number")} * offer.Int("Rebate") / kFullPrice);
  return offer.Int("Type") == kDiamondShop ? Price{.diamonds = amount} : Price{.gold = amount};
}

// Both balances are checked before either is touched, so a refusal takes nothing.
Status Pay(Role& role, Price price) {
  if (role.gold < price.gold) return Status::NoGold;
  if (role.diamonds < price.diamonds) return Status::NoDiamonds;
  role.gold -= price.gold;
  role.diamonds -= price.diamonds;
  return Status::Success;
}

void Credit(int& balance, int amount) {
  balance = static_cast<int>(std::min(std::int64_t{balance} + amount, kMaxBalance));
}

int MaxExp(const Tables& tables, const Role& role) { return LevelColumn(tables, role, "Exp"); }

int MaxStamina(const Tables& tables, const Role& role) { return LevelColumn(tables, role, "MaxPhysical"); }

// Counts the steps reached: 99 gives 0, 100 gives 1, 499 still 1, and 50,000 or more gives 8.
int VipLevel(const Role& role) {
  return static_cast<int>(std::ranges::upper_bound(kVipSteps, role.recharged) - kVipSteps.begin());
}

void GainExp(const Tables& tables, Role& role, int exp) {
  Credit(role.exp, exp);
  // One gain can raise several levels: 270 points against limits of 100 and 150 give two levels
  // and leave 20. The loop ends where no next Level row exists.
  while (role.exp >= MaxExp(tables, role) && tables[Name::Level].Find(role.level + 1)) {
    role.exp -= MaxExp(tables, role);
    ++role.level;
    // Fills stamina up to the new level's limit but leaves a higher amount alone.
    role.stamina = std::max(role.stamina, MaxStamina(tables, role));
  }
  role.exp = std::min(role.exp, MaxExp(tables, role));
}

}  // namespace realm
