#pragma once

#include "realm/role.h"
#include "realm/status.h"
#include "tables/tables.h"

// What a role pays with and how it grows: gold, diamonds, stamina and experience.
namespace realm {

struct Price {
  int gold = 0;
  int diamonds = 0;
};

// The `Sort` of a Shop row: which request may name it.
enum class OfferKind { Goods = 1, Draw = 2, HangUp = 3, Harvest = 4, Strengthening = 5, Cultivation = 6 };

// Null when the Shop row is missing or of another kind.
const tables::Row* FindOffer(const tables::Tables& tables, int id, OfferKind kind);
Price PriceOf(const tables::Row& offer);
Status Pay(Role& role, Price price);

// Adds to a balance, which stops at a limit far below where it would overflow.
void Credit(int& balance, int amount);

int MaxExp(const tables::Tables& tables, const Role& role);
int MaxStamina(const tables::Tables& tables, const Role& role);
int VipLevel(const Role& role);
// Each level gained refills the stamina.
void GainExp(const tables::Tables& tables, Role& role, int exp);

}  // namespace realm
