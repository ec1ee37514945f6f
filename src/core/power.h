#pragma once

#include <optional>
#include <string_view>

#include "core/attributes.h"

// Power and attribute sums, from the bag as it is now. Whatever is missing adds nothing.
namespace game {

// The `Attribute` row of an owned item's strengthen bonus.
std::optional<int> SysGetItemStrengthenAttrID(std::string_view unit_id);

double SysGetFightByStaticID(int item_id);
// With its strengthening and gems.
double SysGetEquipTotalFight(std::string_view unit_id);
// With its cultivation, worn items and souls.
double SysGetHeroTotalFight(std::string_view hero_id);
// The bare power of the heroes in the formation.
double SysGetTotalFight();

AttrSet SysGetItemStaticAttrInfo(int attribute_id);
AttrSet SysGetItemAttrByItemID(int item_id);
AttrSet SysGetEquipTotalAttr(std::string_view unit_id);
AttrSet SysGetHeroTotalAttr(std::string_view hero_id);

struct FormationBonus {
  std::string_view name;
  double val = 0;
};
std::optional<FormationBonus> SysGetFormationAttrInfo(int formation_id);

}  // namespace game
