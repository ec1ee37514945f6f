/*
 * Sorts a decoded bag list into linked collections of heroes, items and unworn goods, and answers
 * questions about the player's. `ParseBagJson` stores the result of `Collect` as the player's bag,
 * while `ParseFightTable` returns it to its caller and leaves the player's alone. The queries read
 * the stored bag and join it with the static item rows by item id.
 */
#include "core/bag.h"

#include "core/modules.h"
#include "core/static_tables.h"
#include "native/calls.h"

namespace game {
namespace {

Collections bag;

BagUnit DecodeBagUnit(const native::Content& json) {
  const auto position = json["Position"].Int();
  // A position other than 0 or 1 becomes `kOther`, and `Collect` puts such a record in no
  // collection.
  return {
      .ID = json.Text("ID"),
      .ItemType = json.Int("ItemType"),
      .Position = position == 1   ? UnitKind::kHero
                  : position == 0 ? UnitKind::kItem
                                  : UnitKind::kOther,
      .Used = json["Used"].Text().value_or(std::string(gNotUsed)),
      .Itensify = json.Int("Itensify"),
      .Location = json.Int("Location"),
      .Amount = json.Int("Amount"),
      .Gems = {json.Int("Gem1"), json.Int("Gem2"), json.Int("Gem3"), json.Int("Gem4"), json.Int("Gem5")},
  };
}

void AddItem(Collections& into, const BagUnit& unit) {
  // A reference into the map, so the owner set further down lands in the stored entry. For an
  // unworn item the owner stays empty.
  EquipEntry& item = into.equips[unit.ID];
  item = {unit.ID, unit.ItemType, unit.Gems, unit.Itensify, unit.Location, unit.Amount};
  if (unit.Used == gNotUsed) {
    into.goods[unit.ID] = {unit.ID, unit.ItemType, unit.Location, unit.Amount};
    return;
  }
  item.owner = unit.Used;
  // An item whose wearer is not in the list keeps its owner, but stands in no hero's `equips` and
  // not in `goods`.
  if (const auto wearer = into.heroes.find(unit.Used); wearer != into.heroes.end()) {
    wearer->second.equips.push_back(unit.ID);
  }
}

Collections Collect(const BagList& list) {
  Collections collections;
  // Heroes first, so that an item finds its wearer wherever the two stand in the list.
  for (const BagUnit& unit : list) {
    if (unit.Position != UnitKind::kHero) continue;
    // `equips` starts empty here; the second pass fills it in list order.
    collections.heroes[unit.ID] = {unit.ItemType, unit.ID, unit.Gems, unit.Used, unit.Itensify, unit.Amount};
  }
  for (const BagUnit& unit : list) {
    if (unit.Position == UnitKind::kItem) AddItem(collections, unit);
  }
  return collections;
}

template <class Entry>
std::optional<ItemRow> RowOf(const Entry* entry) {
  return entry ? SysGetItemInfo(entry->gItemId) : std::nullopt;
}

}  // namespace

// Bound to the members of `bag`, which is assigned to but stays the same object, so these show the
// new contents after each change.
const Units<HeroEntry>& gBagHero = bag.heroes;
const Units<EquipEntry>& gBagEquip = bag.equips;
const Units<GoodsEntry>& gBagGoods = bag.goods;

void InitBag() { bag = {}; }

void SysForgetBag() { bag = {}; }

std::optional<BagList> DecodeBagList(const native::Content& json) { return DecodeList(json, DecodeBagUnit); }

std::optional<BagList> SysGetGoods() {
  return DecodeBagList(native::GetContentTable(native::CSysGetGoods()));
}

void ParseBagJson(const BagList& list) { bag = Collect(list); }

Collections ParseFightTable(const BagList& list) {
  Collections side = Collect(list);
  // Clears the sockets of heroes; the gems in their equipment stay.
  for (auto& [id, hero] : side.heroes) hero.gGems = {};
  return side;
}

std::int64_t SysGetItemNum(int item_id) {
  std::int64_t count = 0;
  for (const auto& [id, goods] : gBagGoods) {
    // An item may lie in several stacks: 20 in one and 5 in another count as 25.
    if (goods.gItemId == item_id) count += goods.gAmount;
  }
  return count;
}

bool isItemExistOnBag(int item_id) { return SysGetItemNum(item_id) > 0; }

bool IsEquipment(int item_id) {
  const auto item = SysGetItemInfo(item_id);
  return item && item->Type == gItemType::EQUIP;
}

std::optional<ItemRow> SysGetItemStaticByHeroID(std::string_view hero_id) {
  return RowOf(Find(gBagHero, hero_id));
}

std::optional<ItemRow> SysGetItemStaticByEquipID(std::string_view unit_id) {
  return RowOf(Find(gBagEquip, unit_id));
}

std::map<std::string, UnitId> SysGetUppedHeros() {
  std::map<std::string, UnitId> places;
  for (const auto& [id, hero] : gBagHero) {
    // If two heroes name the same place, the one later in id order takes it.
    if (hero.gUsed != gNotUsed) places[hero.gUsed] = id;
  }
  return places;
}

std::optional<UnitId> LogicGetHeroEquipID(std::string_view hero_id, gItemType type, gItemSort sort) {
  const HeroEntry* hero = Find(gBagHero, hero_id);
  if (hero == nullptr) return std::nullopt;
  for (const UnitId& worn : hero->equips) {
    const auto item = SysGetItemStaticByEquipID(worn);
    // Worn items are tried in the order of the bag list. One without a row is passed over.
    if (item && item->Type == type && item->Sort == sort) return worn;
  }
  return std::nullopt;
}

}  // namespace game
