// Strengthening and gems for equipment; cultivation and souls for heroes.
#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/purse.h"
#include "realm/rewards.h"

namespace realm {
namespace {

// Types of the strengthen-expense table.
constexpr int kGoldCultivation = 100;
constexpr int kDiamondCultivation = 200;

// The level is the one the item has now, and the price is looked up for the next. An item may not
// pass its role's level: for a role of level 10, an item at 9 can still go to 10, but one at 10
// gets StrengthenLimit.
Answer Strengthen(Turn& turn, int id, int type, int level) {
  Unit* item = FindItem(turn.role, id);
  if (!item) return Status::NoSuchItem;
  if (TypeOf(turn.tables, item->item) != ItemType::Equipment || type != Code(ItemType::Equipment)) {
    return Status::NotEquipment;
  }
  if (level != item->intensify) return Status::Failed;  // the player agreed to another level's price
  const int expense = turn.tables.StrengthenExpense(type, level + 1).value_or(0);
  const Row* offer = FindOffer(turn.tables, expense, OfferKind::Strengthening);
  if (!offer || level >= turn.role.level) return Status::StrengthenLimit;
  ++item->intensify;
  return Pay(turn.role, PriceOf(*offer));
}

// Buys a roll and keeps it beside the hero's present cultivation, which changes only in
// SaveCultivation. Cultivating again replaces a roll that was not saved.
Answer Cultivate(Turn& turn, int offer_id, int hero_id) {
  Unit* hero = FindHero(turn.role, hero_id);
  if (!hero) return Status::NoSuchHero;
  const auto is_price_of = [&](int type) {
    return turn.tables.StrengthenExpense(type, turn.role.level) == offer_id;
  };
  const Row* offer = FindOffer(turn.tables, offer_id, OfferKind::Cultivation);
  // The offer must be one of the two prices set for the role's present level, so the client cannot
  // name the cheaper offer of another level.
  if (!offer || !(is_price_of(kGoldCultivation) || is_price_of(kDiamondCultivation))) return Status::Failed;
  if (const Status paid = Pay(turn.role, PriceOf(*offer)); Refused(paid)) return paid;

  const Loot loot = Roll(turn, offer->Int("Item"));
  if (loot.empty() || loot.front().kind != RewardKind::Cultivation) return Status::Failed;
  // The value is the id of an Attribute row: once saved as intensify, PowerOf looks up its Fight
  // there.
  hero->roll = loot.front().value;
  return {Status::Success, {hero->roll}};
}

Answer SaveCultivation(Turn& turn, int roll, int hero_id) {
  Unit* hero = FindHero(turn.role, hero_id);
  if (!hero) return Status::NoSuchHero;
  // The client must name the roll it was shown. 0 stands for no roll waiting, so it is never
  // accepted.
  if (roll == 0 || roll != hero->roll) return Status::Failed;
  // The exchange clears the waiting roll, so one roll is saved once at most.
  hero->intensify = std::exchange(hero->roll, 0);
  return Status::Success;
}

// Whatever the socket held is destroyed.
Status Inlay(Role& role, Unit& holder, const Unit& stone, int socket) {
  // Sockets are counted from 1 in requests and from 0 in the array: socket 1 is index 0, and
  // kSockets is the last.
  if (socket < 1 || socket > kSockets) return Status::Failed;
  holder.sockets.at(socket - 1) = stone.item;
  // Must come last. Using up the stone may erase its unit and move the others, after which neither
  // holder nor stone may be touched.
  UseUpOne(role, stone.id);
  return Status::Success;
}

// The gem has to lie in the grid, while the equipment may also be worn, since FindItem does not
// look at where it is.
Answer InlayGem(Turn& turn, int equipment_id, int gem_id, int socket) {
  Unit* equipment = FindItem(turn.role, equipment_id);
  const Unit* gem = FindInGrid(turn.tables, turn.role, gem_id, ItemType::Gem);
  if (!equipment || !gem) return Status::NoSuchItem;
  if (TypeOf(turn.tables, equipment->item) != ItemType::Equipment) return Status::NotEquipment;
  return Inlay(turn.role, *equipment, *gem, socket);
}

Answer InlaySoul(Turn& turn, int hero_id, int soul_id, int socket) {
  Unit* hero = FindHero(turn.role, hero_id);
  if (!hero) return Status::NoSuchHero;
  const Unit* soul = FindInGrid(turn.tables, turn.role, soul_id, ItemType::Soul);
  if (!soul) return Status::NoSuchItem;
  // The soul's level column is the lowest role level that may inlay it; an equal level is enough.
  if (turn.role.level < ItemColumn(turn.tables, *soul, "level")) return Status::SoulLevelTooHigh;
  return Inlay(turn.role, *hero, *soul, socket);
}

}  // namespace

void AddTraining(Requests& requests) {
  requests.Add({"CSysNetStrengthen", "UIStrengthenCallBack"}, Strengthen);
  requests.Add({"CSysNetCultivate", "UICultivateCallBack", {0}}, Cultivate);
  requests.Add({"CSysNetCultivateConfirm", "UICultivateConfirmCallBack"}, SaveCultivation);
  requests.Add({"CSysNetMosaic", "UIInlayCallBack"}, InlayGem);
  requests.Add({"CSysNetSoulMosaicHero", "UIMuhonCombineCallBack"}, InlaySoul);
}

}  // namespace realm
