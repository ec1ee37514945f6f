#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rows.h"
#include "native/content.h"

namespace game {

// A hero's or an item's own id in the bag. An "item id" is the id of its `Item` row.
using UnitId = std::string;

inline constexpr int kSocketCount = 5;
// The item ids of an item's gems or a hero's souls; 0 is an empty socket.
using Sockets = std::array<int, kSocketCount>;

enum class UnitKind { kItem = 0, kHero = 1, kOther };

// One record of the bag list, or of a battle's enemy list.
struct BagUnit {
  UnitId ID;
  int ItemType = 0;
  UnitKind Position = UnitKind::kOther;
  std::string Used;  // a hero's formation place, an item's wearer, or `gNotUsed`
  int Itensify = 0;  // a hero's cultivation row, an item's strengthen level
  int Location = 0;  // the first slot of the grid is 101
  int Amount = 0;
  Sockets Gems{};
};
using BagList = std::vector<BagUnit>;

struct HeroEntry {
  int gItemId = 0;
  UnitId id;
  Sockets gGems{};
  std::string gUsed;
  int gIntensify = 0;
  int gAmount = 0;
  std::vector<UnitId> equips;
};

struct EquipEntry {
  UnitId id;
  int gItemId = 0;
  Sockets gGems{};
  int gIntensify = 0;
  int gLocation = 0;
  int gAmount = 0;
  std::optional<UnitId> owner;
};

struct GoodsEntry {
  UnitId id;
  int gItemId = 0;
  int gLocation = 0;
  int gAmount = 0;
};

// Ids are decimal texts. In their numeric order, what was got first is listed first.
struct UnitOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  }
};

template <class Entry>
using Units = std::map<UnitId, Entry, UnitOrder>;

// Null when there is none. The next bag answer ends the entry's life: keep ids, not pointers.
template <class Entry>
const Entry* Find(const Units<Entry>& units, std::string_view id) {
  const auto found = units.find(id);
  return found == units.end() ? nullptr : &found->second;
}

struct Collections {
  Units<HeroEntry> heroes;
  Units<EquipEntry> equips;  // every item, worn or not
  Units<GoodsEntry> goods;   // the items that nobody wears
};

// The player's bag. Only `ParseBagJson` changes it, and `SysForgetBag` empties it.
extern const Units<HeroEntry>& gBagHero;
extern const Units<EquipEntry>& gBagEquip;
extern const Units<GoodsEntry>& gBagGoods;

std::optional<BagList> DecodeBagList(const native::Content& json);
std::optional<BagList> SysGetGoods();

void ParseBagJson(const BagList& list);
// Another role's bag is no concern of the one who enters next.
void SysForgetBag();
// The collections of an enemy list, apart from the player's. Its heroes have no souls.
Collections ParseFightTable(const BagList& list);

// How many of an item the player has, worn ones aside.
std::int64_t SysGetItemNum(int item_id);
bool isItemExistOnBag(int item_id);
bool IsEquipment(int item_id);

std::optional<ItemRow> SysGetItemStaticByHeroID(std::string_view hero_id);
std::optional<ItemRow> SysGetItemStaticByEquipID(std::string_view unit_id);

// From formation place ("1" to "3") to hero.
std::map<std::string, UnitId> SysGetUppedHeros();

// The first item of that type and sort that the hero wears.
std::optional<UnitId> LogicGetHeroEquipID(std::string_view hero_id, gItemType type, gItemSort sort);
inline std::optional<UnitId> SysGetHeroCurEquip(std::string_view hero_id, gItemSort slot) {
  return LogicGetHeroEquipID(hero_id, gItemType::EQUIP, slot);
}

}  // namespace game
