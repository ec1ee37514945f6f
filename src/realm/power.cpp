/*
 * Adds up the Fight values behind a set of units: each placed hero, the items whose used names
 * that hero, and whatever sits in their sockets. Items and bonuses lead to rows of the Attribute
 * table, the formation to one of BattleArray. A missing row counts as 0.
 */
#include "realm/power.h"

#include "realm/inventory.h"

namespace realm {
namespace {

using tables::Name;
using tables::Tables;

int FightOf(const tables::Table& table, int id) {
  const tables::Row* row = table.Find(id);
  return row ? row->Int("Fight") : 0;
}

int ItemPower(const Tables& tables, int item) {
  const tables::Row* row = tables[Name::Item].Find(item);
  return row ? FightOf(tables[Name::Attribute], row->Int("Property")) : 0;
}

int UnitPower(const Tables& tables, const Unit& unit) {
  // A hero's intensify is itself an Attribute id, while an item's is a level that the expense
  // table first turns into one.
  const int bonus = unit.hero
                        ? unit.intensify
                        : tables.StrengthenExpense(Code(ItemType::Equipment), unit.intensify).value_or(0);
  int power = ItemPower(tables, unit.item) + FightOf(tables[Name::Attribute], bonus);
  for (const int socket : unit.sockets) power += ItemPower(tables, socket);
  return power;
}

}  // namespace

int PowerOf(const Tables& tables, std::span<const Unit> units, int formation) {
  int power = 0;
  for (const Unit& hero : units) {
    if (!hero.Placed()) continue;
    // The formation counts once per placed hero: a Fight of 50 with three heroes adds 150.
    power += UnitPower(tables, hero) + FightOf(tables[Name::BattleArray], formation);
    for (const Unit& item : units) {
      if (!item.hero && item.used == hero.id) power += UnitPower(tables, item);
    }
  }
  return power;
}

}  // namespace realm
