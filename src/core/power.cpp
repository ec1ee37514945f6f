/*
 * Adds up fighting power and attributes for items, heroes and the formation. The sums each build a
 * fresh Parts, let it collect attribute rows from the static tables and the bag, and finish with
 * Power or Attributes. Nothing is cached here, so a query after a bag change sees the new state.
 */
#include "core/power.h"

#include <vector>

#include "core/bag.h"
#include "core/static_tables.h"

namespace game {
namespace {

// The `Attribute` rows that make up an item or a hero. Power and attributes are two sums over the same parts.
class Parts {
 public:
  Parts& Row(int attribute_id) {
    if (const auto row = SysGetAttrStatic(attribute_id)) rows_.push_back(row->values);
    return *this;
  }

  Parts& Item(int item_id) {
    // Id 0 is taken as no item and adds nothing, without a table lookup.
    const auto item = item_id == 0 ? std::nullopt : SysGetItemInfo(item_id);
    return item ? Row(item->Property) : *this;
  }

  Parts& OwnedItem(std::string_view unit_id) {
    const EquipEntry* item = Find(gBagEquip, unit_id);
    if (item == nullptr) return *this;
    Item(item->gItemId);
    if (const auto bonus = SysGetItemStrengthenAttrID(unit_id)) Row(*bonus);
    for (const int gem : item->gGems) Item(gem);
    return *this;
  }

  Parts& OwnedHero(std::string_view hero_id) {
    const HeroEntry* hero = Find(gBagHero, hero_id);
    if (hero == nullptr) return *this;
    // For a hero, gIntensify is itself the id of an attribute row. For an item,
    // SysGetItemStrengthenAttrID first has to look the row up by type and gIntensify.
    Item(hero->gItemId).Row(hero->gIntensify);
    for (const UnitId& worn : hero->equips) OwnedItem(worn);
    for (const int soul : hero->gGems) Item(soul);
    return *this;
  }

  double Power() const {
    double power = 0;
    for (const AttrValues& row : rows_) power += row[Attr::Fight].value_or(0);
    return power;
  }

  AttrSet Attributes() const {
    AttrSet sum;
    for (AttrValues row : rows_) {
      for (const Attr attr : kAttrs) {
        // A negative value is dropped, so it cannot lower the sum. An empty optional also compares
        // less than 0, and resetting it changes nothing. The row is a copy, so Power still sees
        // the original values.
        if (row[attr] < 0) row[attr].reset();
      }
      sum = SysPlusAttr(sum, row);
    }
    return sum;
  }

 private:
  std::vector<AttrValues> rows_;
};

}  // namespace

std::optional<int> SysGetItemStrengthenAttrID(std::string_view unit_id) {
  const auto item = SysGetItemStaticByEquipID(unit_id);
  if (!item) return std::nullopt;
  return SysGetShopIDFromStrengthenExponseTable(static_cast<int>(item->Type),
                                                Find(gBagEquip, unit_id)->gIntensify);
}

double SysGetFightByStaticID(int item_id) { return Parts().Item(item_id).Power(); }
double SysGetEquipTotalFight(std::string_view unit_id) { return Parts().OwnedItem(unit_id).Power(); }
double SysGetHeroTotalFight(std::string_view hero_id) { return Parts().OwnedHero(hero_id).Power(); }

double SysGetTotalFight() {
  Parts parts;
  for (const auto& [place, hero_id] : SysGetUppedHeros()) parts.Item(gBagHero.at(hero_id).gItemId);
  return parts.Power();
}

AttrSet SysGetItemStaticAttrInfo(int attribute_id) { return Parts().Row(attribute_id).Attributes(); }
AttrSet SysGetItemAttrByItemID(int item_id) { return Parts().Item(item_id).Attributes(); }
AttrSet SysGetEquipTotalAttr(std::string_view unit_id) { return Parts().OwnedItem(unit_id).Attributes(); }
AttrSet SysGetHeroTotalAttr(std::string_view hero_id) { return Parts().OwnedHero(hero_id).Attributes(); }

std::optional<FormationBonus> SysGetFormationAttrInfo(int formation_id) {
  const auto formation = SysGetBattleArrayRow(formation_id);
  if (!formation) return std::nullopt;
  for (const Attr attr : kAttrs) {
    const double bonus = formation->bonus[attr].value_or(0);
    // The first positive bonus in kAttrs order wins and any others go unreported. Fight is
    // skipped, so a formation that raises only Fight yields nullopt.
    if (attr != Attr::Fight && bonus > 0) return FormationBonus{gAttrChnName(attr), bonus};
  }
  return std::nullopt;
}

}  // namespace game
