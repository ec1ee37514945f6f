/*
 * Heroes and items live in one list of units, told apart by the hero flag. A unit's used field is
 * a formation place for a hero, but the wearer's id for an item. Single units are found by unit
 * id, whereas adding, counting and taking go by item number. Free slots and seats are counted from
 * the list each time, so no separate total has to be kept in step. Removal lowers amounts first
 * and erases the emptied units at the end.
 */
#include "realm/inventory.h"

#include <algorithm>
#include <bitset>

namespace realm {
namespace {

using tables::Name;
using tables::Tables;

// Needs a free slot, so callers check FreeSlots first: in a full bag the search would run past the
// bitset, and test would throw. With 101, 102 and 104 taken, bit 2 is the first clear one and the
// result is 103.
int FirstFreeSlot(const Role& role) {
  std::bitset<kBagSlots> taken;
  for (const Unit& unit : role.units) {
    if (unit.InGrid()) taken.set(unit.location - kFirstSlot);
  }
  int slot = 0;
  while (taken.test(slot)) ++slot;
  return kFirstSlot + slot;
}

bool IsSpare(const Role& role, const Unit& unit) {
  // Heroes are left out because their used is a place number, which could equal this unit's id by
  // chance.
  const auto is_worn_by_it = [&](const Unit& other) { return !other.hero && other.used == unit.id; };
  return unit.used == 0 && !(unit.hero && std::ranges::any_of(role.units, is_worn_by_it));
}

// The sort key for TakeSpare, compared from left to right: filled sockets, then intensify, then
// amount. Between equally plain stacks the smaller goes first, which frees slots sooner; the id
// settles ties.
auto Improvement(const Unit* unit) {
  return std::tuple(kSockets - std::ranges::count(unit->sockets, 0), unit->intensify, unit->amount, unit->id);
}

void DropEmptyStacks(Role& role) {
  std::erase_if(role.units, [](const Unit& unit) { return unit.amount == 0; });
}

Status AddHeroes(Role& role, int item, int count) {
  if (FreeHeroSeats(role) < count) return Status::TooManyHeroes;
  while (count-- > 0) role.units.push_back({.id = role.NewId(), .item = item, .hero = true});
  return Status::Success;
}

// With stacks of 99 and one of 90 in the grid, adding 120 puts 9 on the old stack, then begins one
// of 99 and one of 12.
Status AddStacks(Role& role, int item, int count, int stack) {
  const auto fill = [&](Unit& unit) {
    // The lower bound of 0 keeps a stack that is already above the limit from being cut down.
    const int added = std::clamp(stack - unit.amount, 0, count);
    unit.amount += added;
    count -= added;
  };
  for (Unit& unit : role.units) {
    if (unit.item == item && unit.InGrid()) fill(unit);
  }
  while (count > 0) {
    if (FreeSlots(role) == 0) return Status::BagFull;
    role.units.push_back({.id = role.NewId(), .item = item, .location = FirstFreeSlot(role), .amount = 0});
    fill(role.units.back());
  }
  return Status::Success;
}

}  // namespace

ItemType TypeOf(const Tables& tables, int item) {
  const tables::Row* row = tables[Name::Item].Find(item);
  return row ? static_cast<ItemType>(row->Int("Type")) : ItemType::None;
}

int ItemColumn(const Tables& tables, const Unit& unit, std::string_view column) {
  const tables::Row* row = tables[Name::Item].Find(unit.item);
  return row ? row->Int(column) : 0;
}

Unit* FindUnit(Role& role, int id) {
  const auto found = std::ranges::find(role.units, id, &Unit::id);
  return found == role.units.end() ? nullptr : &*found;
}

Unit* FindHero(Role& role, int id) {
  Unit* unit = FindUnit(role, id);
  return unit && unit->hero ? unit : nullptr;
}

Unit* FindItem(Role& role, int id) {
  Unit* unit = FindUnit(role, id);
  return unit && !unit->hero ? unit : nullptr;
}

Unit* FindInGrid(const Tables& tables, Role& role, int id, ItemType type) {
  Unit* unit = FindUnit(role, id);
  return unit && unit->InGrid() && TypeOf(tables, unit->item) == type ? unit : nullptr;
}

int FreeSlots(const Role& role) {
  return kBagSlots - static_cast<int>(std::ranges::count_if(role.units, &Unit::InGrid));
}

int FreeHeroSeats(const Role& role) {
  return kMaxHeroes - static_cast<int>(std::ranges::count_if(role.units, &Unit::hero));
}

bool HasPlacedHero(const Role& role) { return std::ranges::any_of(role.units, &Unit::Placed); }

Status AddItem(const Tables& tables, Role& role, int item, int count) {
  const tables::Row* row = tables[Name::Item].Find(item);
  if (!row) return Status::NoSuchItem;
  if (TypeOf(tables, item) == ItemType::Hero) return AddHeroes(role, item, count);
  // At least 1 per stack: with 0, fill would add nothing and AddStacks would fill the bag with
  // empty units.
  return AddStacks(role, item, count, std::max(1, row->Int("Num")));
}

Status MoveToGrid(Role& role, Unit& item) {
  if (FreeSlots(role) == 0) return Status::BagFull;
  item.location = FirstFreeSlot(role);
  item.used = 0;
  return Status::Success;
}

void UseUpOne(Role& role, int id) {
  if (Unit* unit = FindUnit(role, id)) --unit->amount;
  DropEmptyStacks(role);
}

int CountSpare(const Role& role, int item) {
  int count = 0;
  for (const Unit& unit : role.units) {
    if (unit.item == item && IsSpare(role, unit)) count += unit.amount;
  }
  return count;
}

// Pointers to the units are sorted, not the units themselves, and they stay valid because nothing
// is erased before the last line. Taking 5 from stacks of 40 and 3 empties the 3, then leaves 38
// of the 40.
void TakeSpare(Role& role, int item, int count) {
  std::vector<Unit*> spares;
  for (Unit& unit : role.units) {
    if (unit.item == item && IsSpare(role, unit)) spares.push_back(&unit);
  }
  std::ranges::sort(spares, {}, Improvement);
  for (Unit* unit : spares) {
    const int taken = std::clamp(count, 0, unit->amount);
    unit->amount -= taken;
    count -= taken;
  }
  DropEmptyStacks(role);
}

}  // namespace realm
