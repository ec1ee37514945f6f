/*
 * Builds the units of both sides for a battle. Heroes without a row on the field are left out, and
 * the others get stats summed from their equipment, its gems and their own item row. The player's
 * side comes from the global bags and the enemy's from a decoded list, and both are appended to
 * the list passed in.
 */
#include "battle/units.h"

#include "core/static_tables.h"

namespace game {
namespace {

// 0 for a hero who is not in the formation, or at a place that the field does not have.
int RowOf(const HeroEntry& hero) {
  for (int row = 1; row <= kBattleRows; ++row) {
    // Compared as text: "2" gives row 2, while "02" or an empty string gives 0.
    if (hero.gUsed == std::to_string(row)) return row;
  }
  return 0;
}

BattleStats StatsOf(const HeroEntry& hero, const Units<EquipEntry>& equips) {
  BattleStats stats;
  for (const UnitId& id : hero.equips) {
    const EquipEntry* worn = Find(equips, id);
    // An ID that matches no equipment adds nothing.
    if (!worn) continue;
    EquipAttrCalculate(stats, worn->gItemId);
    for (const int gem : worn->gGems) EquipAttrCalculate(stats, gem);
  }
  // Last, so that the name and the model are the hero's own.
  EquipAttrCalculate(stats, hero.gItemId);
  return stats;
}

void AppendSide(BattleUnits& units, SoldierType side, const Units<HeroEntry>& heroes,
                const Units<EquipEntry>& equips) {
  for (const auto& [id, hero] : heroes) {
    const int row = RowOf(hero);
    if (row == 0) continue;
    units.push_back(
        {.mType = side, .mPlace = row, .mAttrible = StatsOf(hero, equips), .mHeroID = hero.gItemId});
  }
}

}  // namespace

void EquipAttrCalculate(BattleStats& stats, int item_id) {
  if (item_id == 0) return;
  const auto item = First(SysGetItemStatic(kItem.ID, item_id));
  const auto row = item ? SysGetAttrStatic(item->Property) : std::nullopt;
  // An item without an attribute row changes nothing, not even the name and model.
  if (!row) return;

  const auto value = [&row](Attr attr) { return row->values[attr].value_or(0); };
  stats.MaxHp += value(Attr::Blood);
  // Raised together with MaxHp, so a unit built from zero starts at full health.
  stats.CurHp += value(Attr::Blood);
  stats.CurAp += value(Attr::Attack);
  stats.CurApdel += value(Attr::Defence);
  stats.CurMap += value(Attr::MagicAttack);
  stats.CurMapdel += value(Attr::MagicDefence);
  stats.CurSpeed += value(Attr::Speed);
  stats.CurCritk += value(Attr::DoubleAttack);
  // Overwritten rather than added up, so the last item applied gives the name and model.
  stats.TitleName = item->Name;
  stats.ModelName = item->Lookface;
}

void ParseSelfHeroList(BattleUnits& units) { AppendSide(units, SoldierType::mySoldier, gBagHero, gBagEquip); }

void ParseEnemyHeroList(BattleUnits& units, const BagList& enemies) {
  const Collections enemy = ParseFightTable(enemies);
  AppendSide(units, SoldierType::armySoldier, enemy.heroes, enemy.equips);
}

}  // namespace game
