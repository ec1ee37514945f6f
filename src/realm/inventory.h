#pragma once

#include "realm/role.h"
#include "realm/status.h"
#include "tables/tables.h"

// The heroes and items of a role. Adding or removing a unit moves the others: no pointer to one survives it.
namespace realm {

enum class ItemType { None = 0, Hero = 1, Equipment = 2, Usable = 3, Gem = 4, Soul = 5 };

inline constexpr int kFirstSlot = 101;
inline constexpr int kBagSlots = 160;
inline constexpr int kMaxHeroes = 100;

ItemType TypeOf(const tables::Tables& tables, int item);
// A column of the unit's Item row.
int ItemColumn(const tables::Tables& tables, const Unit& unit, std::string_view column);

// Null when the role has no such unit.
Unit* FindUnit(Role& role, int id);
Unit* FindHero(Role& role, int id);
Unit* FindItem(Role& role, int id);
// As FindItem, for an item of that type that nobody wears.
Unit* FindInGrid(const tables::Tables& tables, Role& role, int id, ItemType type);

int FreeSlots(const Role& role);
int FreeHeroSeats(const Role& role);
bool HasPlacedHero(const Role& role);

// Fills up the stacks that the role has before it begins new ones.
Status AddItem(const tables::Tables& tables, Role& role, int item, int count);
// Takes a worn item off, into the first free slot.
Status MoveToGrid(Role& role, Unit& item);
// Takes one off the unit's stack.
void UseUpOne(Role& role, int id);

// Spare are the items in the grid, and the heroes that are not placed and wear nothing.
int CountSpare(const Role& role, int item);
// Takes that many, or all there are. The least improved go first.
void TakeSpare(Role& role, int item, int count);

}  // namespace realm
