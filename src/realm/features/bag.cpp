// Sorting, wearing, selling and using what is in the bag.
#include <algorithm>
#include <tuple>

#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/view.h"

namespace realm {
namespace {

// Rearranges and spends what a role owns. Heroes and items share the vector turn.role.units, where
// an item's `used` holds its wearer's id and its `location` a grid slot, or 0 while worn. PutOn
// trades these fields between two items, while TakeOff and Dismiss leave the choice of a slot to
// MoveToGrid, which can refuse. Sell and Use look a unit up by id, take one away with UseUpOne,
// and then give gold or the item's reward.
constexpr int kSalePrice = 100;

// The bag itself is state that the client already has.
Answer ListBag(Turn&) { return Status::Success; }

// Each stack fills up from the later ones of the same item. With a stack size of 10, amounts of 7,
// 6 and 4 become 10, 3 and 4, then 10, 7 and 0. Emptied units stay until the end, because erasing
// inside the loops would invalidate their iterators.
void MergeStacks(const Tables& tables, std::vector<Unit>& units) {
  for (auto into = units.begin(); into != units.end(); ++into) {
    if (!into->InGrid() || into->amount == 0) continue;
    const int stack = ItemColumn(tables, *into, "Num");
    // A full stack does not enter the loop, so the space left for `moved` is above zero.
    for (auto from = into + 1; from != units.end() && into->amount < stack; ++from) {
      if (from->item != into->item || !from->InGrid()) continue;
      const int moved = std::min(stack - into->amount, from->amount);
      into->amount += moved;
      from->amount -= moved;
    }
  }
  std::erase_if(units, [](const Unit& unit) { return unit.amount == 0; });
}

// By type, then the best first.
Answer SortBag(Turn& turn) {
  MergeStacks(turn.tables, turn.role.units);
  // The pointers hold only while units neither grows nor shrinks, so merging has to be finished
  // first.
  std::vector<Unit*> grid;
  for (Unit& unit : turn.role.units) {
    if (unit.InGrid()) grid.push_back(&unit);
  }
  // The minus signs put higher quality and intensify first. The id settles ties, as this sort does
  // not keep equal elements in their former order.
  std::ranges::sort(grid, {}, [&](const Unit* unit) {
    return std::tuple(TypeOf(turn.tables, unit->item), -ItemColumn(turn.tables, *unit, "Quality"), unit->item,
                      -unit->intensify, unit->id);
  });
  for (int slot = kFirstSlot; Unit * unit : grid) unit->location = slot++;
  return Status::Success;
}

// Null when nothing is worn there. Heroes are skipped because their `used` is a place, not a
// wearer's id.
Unit* WornInSlot(Turn& turn, const Unit& hero, int slot) {
  const auto worn = std::ranges::find_if(turn.role.units, [&](const Unit& unit) {
    return !unit.hero && unit.used == hero.id && ItemColumn(turn.tables, unit, "Sort") == slot;
  });
  return worn == turn.role.units.end() ? nullptr : &*worn;
}

Answer PutOn(Turn& turn, int hero_id, int item_id, int replaced_id) {
  const Unit* hero = FindHero(turn.role, hero_id);
  if (!hero) return Status::NoSuchHero;
  Unit* item = FindInGrid(turn.tables, turn.role, item_id, ItemType::Equipment);
  if (!item) return Status::NoSuchItem;
  if (turn.role.level < ItemColumn(turn.tables, *item, "level")) return Status::Failed;
  Unit* replaced = WornInSlot(turn, *hero, ItemColumn(turn.tables, *item, "Sort"));
  // The client names the piece it expects to replace, or 0 for an empty slot. If that no longer
  // fits, the request is refused before anything changes.
  if (replaced_id != (replaced ? replaced->id : 0)) return Status::NoSuchItem;

  // The old piece takes the new one's slot, so a swap needs no free one: with the new piece in
  // slot 7, the old one ends up in 7. The slot must be copied before it is set to 0 below.
  if (replaced) {
    replaced->used = 0;
    replaced->location = item->location;
  }
  item->used = hero->id;
  item->location = 0;
  return Status::Success;
}

Answer TakeOff(Turn& turn, int hero_id, int item_id) {
  if (!FindHero(turn.role, hero_id)) return Status::NoSuchHero;
  Unit* item = FindItem(turn.role, item_id);
  if (!item || item->used != hero_id) return Status::NoSuchItem;
  return MoveToGrid(turn.role, *item);
}

Status Dismiss(Role& role, const Unit& hero) {
  // A hero in the formation cannot go, nor can the last one, so a role keeps at least one hero.
  if (hero.Placed() || std::ranges::count_if(role.units, &Unit::hero) == 1) return Status::NotForSale;
  // What the hero wears goes back to the grid first; otherwise it would be left with the id of a
  // wearer who is gone.
  for (Unit& unit : role.units) {
    if (unit.hero || unit.used != hero.id) continue;
    if (const Status moved = MoveToGrid(role, unit); Refused(moved)) return moved;
  }
  return Status::Success;
}

// One at a time, as the price shown is the price of one.
Answer Sell(Turn& turn, int id) {
  const Unit* unit = FindUnit(turn.role, id);
  if (!unit) return Status::NoSuchItem;
  if (ItemColumn(turn.tables, *unit, "Bound") != 0) return Status::NotForSale;
  if (unit->hero) {
    if (const Status dismissed = Dismiss(turn.role, *unit); Refused(dismissed)) return dismissed;
  }
  UseUpOne(turn.role, id);
  Credit(turn.role.gold, kSalePrice);
  return Status::Success;
}

Answer Use(Turn& turn, int id) {
  const Unit* item = FindInGrid(turn.tables, turn.role, id, ItemType::Usable);
  if (!item) return Status::NoSuchItem;
  // Read before UseUpOne, which may remove the unit that `item` points to.
  const int group = ItemColumn(turn.tables, *item, "Use");
  UseUpOne(turn.role, id);
  if (const Status room = CheckRoom(turn, {group}, 1); Refused(room)) return room;
  return Award(turn, group, Occasion::Gift);
}

}  // namespace

void AddBag(Requests& requests) {
  requests.Add({"CSysNetGoods", kBagEntryPoint}, ListBag);
  requests.Add({"CSysNetCleanUpPack", "BagSortCallBack"}, SortBag);
  requests.Add({"CSysNetPutOnEquipment", "UIEquipPutOnCallBack"}, PutOn);
  requests.Add({"CSysNetGetOffEquipment", "UIEquipPutOffCallBack"}, TakeOff);
  requests.Add({"CSysNetSell", "UIEquipSellCallBack"}, Sell);
  requests.Add({"CSysNetUseItem", "UIItemUseCallBack"}, Use);
}

}  // namespace realm
