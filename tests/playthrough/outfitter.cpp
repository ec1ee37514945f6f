/*
 * Decides what to spend and whom to equip, and leaves the gestures to Moves. Improve runs the
 * steps in an order that lets later ones use what earlier ones brought in: diamonds and gifts
 * first, then heroes, then what the heroes wear and carry. Choices compare power figures read from
 * the game's tables and bags, and the loops read them again after a move, stopping when nothing
 * gains or the money is short. Some moves are checked afterwards and throw `playtest::Failure` if
 * they had no effect.
 */
#include "playthrough/outfitter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string>

#include "core/bridge.h"
#include "core/power.h"
#include "core/progress.h"
#include "core/static_tables.h"

namespace playthrough {
namespace {

using game::gBagEquip;
using game::gBagGoods;
using game::gBagHero;
using game::gItemSort;
using game::gItemType;
using game::UnitId;
using Units = std::vector<UnitId>;

constexpr int kPlaces = 3;
constexpr int kChestOffer = 204;
constexpr int kTenDrawOffset = 3;  // from an egg's `Shop` row to that of its ten draws
constexpr int kGoldTab = 2;
constexpr int kOnSale = 1;
constexpr int kGoldCultivation = 100;
constexpr int kRollsForAHero = 2;
constexpr double kMiddlingRoll = 1.5;  // times the poorest
constexpr std::array kFood{4011, 4012};
// By land. The last is drawn in all later ones.
constexpr std::array kEggs{Egg::kJade, Egg::kSilver, Egg::kGold};

// `Rebate` is the percentage still to pay: 200 at 80 costs 160.
double PriceOf(const game::ShopRow& offer) { return offer.Number * offer.Rebate / 100; }
bool HasGoldFor(const game::ShopRow& offer) {
  return static_cast<double>(game::SysGetMySelfGold()) >= PriceOf(offer);
}
bool HasDiamondsFor(int offer) {
  return static_cast<double>(game::SysGetMySelfGems()) >= PriceOf(game::SysGetShopRow(offer).value());
}

game::ItemRow RowOf(const UnitId& item) { return game::SysGetItemStaticByEquipID(item).value(); }
double PowerOfRow(int attribute) {
  return game::SysGetItemStaticAttrInfo(attribute)[game::Attr::Fight].value_or(0);
}
bool IsFood(const UnitId& item) { return std::ranges::count(kFood, RowOf(item).ID) > 0; }

Units Party() {
  Units party;
  for (const auto& [place, hero] : game::SysGetUppedHeros()) party.push_back(hero);
  return party;
}

Units WornByParty() {
  Units worn;
  for (const UnitId& hero : Party()) std::ranges::copy(gBagHero.at(hero).equips, std::back_inserter(worn));
  return worn;
}

// What stays with a hero who is benched. Equipment is passed on, and cultivation is soon redone.
double HeroWorth(const UnitId& id) {
  const game::HeroEntry& hero = gBagHero.at(id);
  double worth = game::SysGetFightByStaticID(hero.gItemId);
  for (const int soul : hero.gGems) worth += game::SysGetFightByStaticID(soul);
  return worth;
}

// Strengthening counts half, since a fresh piece gains its first levels cheaply.
double ItemWorth(const UnitId& item) {
  // A piece with 100 in total, 40 of it from strengthening, counts as 80. One without
  // strengthening has nothing taken off.
  return game::SysGetEquipTotalFight(item) -
         PowerOfRow(game::SysGetItemStrengthenAttrID(item).value_or(0)) / 2;
}

// What lies in the bag and is allowed at the player's level, the best first.
Units Spare(gItemType type) {
  std::vector<std::pair<double, UnitId>> ranked;
  for (const UnitId& item : UnitsOfType(type)) {
    // UnitsOfType also lists worn pieces; those in `gBagGoods` are the ones lying in the bag.
    if (gBagGoods.contains(item) && RowOf(item).Level <= game::SysGetMySelfLevel()) {
      ranked.emplace_back(ItemWorth(item), item);
    }
  }
  // Equal worths are ordered by ID, so the ranking is the same each time.
  std::ranges::sort(ranked, std::greater{});
  Units spare;
  for (const auto& [worth, item] : ranked) spare.push_back(item);
  return spare;
}

double WorthInSlot(const UnitId& hero, gItemSort slot) {
  const auto worn = game::SysGetHeroCurEquip(hero, slot);
  // An empty slot is worth 0, so any piece with positive worth improves it.
  return worn ? ItemWorth(*worn) : 0;
}

UnitId WorstDressed(gItemSort slot) {
  // The party must not be empty, as `std::ranges::min` needs at least one element. Among equals
  // the first hero is taken.
  return std::ranges::min(Party(), {}, [slot](const UnitId& hero) { return WorthInSlot(hero, slot); });
}

struct Socket {
  UnitId holder;
  int number = 0;
  double power = 0;
};

template <class Entry>
std::optional<Socket> WeakestSocket(const game::Units<Entry>& units, const Units& holders) {
  std::optional<Socket> weakest;
  for (const UnitId& holder : holders) {
    for (int number = 1; const int stone : units.at(holder).gGems) {
      const double power = game::SysGetFightByStaticID(stone);
      // Only a strictly weaker socket replaces the choice, so on a tie the earlier holder wins:
      // powers 5, 3, 3 give socket 2. The callers order the holders with this in mind.
      if (!weakest || power < weakest->power) weakest = {holder, number, power};
      ++number;
    }
  }
  return weakest;
}

// Sets the best spare stone into the weakest socket for as long as that is a gain.
template <class Entry, class Inlay>
void FillSockets(const game::Units<Entry>& units, const Units& holders, gItemType stones, Inlay inlay) {
  // The spare stones are listed anew after each inlay, since the bag has changed.
  for (Units spare = Spare(stones); !spare.empty(); spare = Spare(stones)) {
    const auto socket = WeakestSocket(units, holders);
    // The best spare is compared with the weakest socket, so if this pair brings no gain, no other
    // does.
    if (!socket || socket->power >= ItemWorth(spare.front())) return;
    inlay(*socket, spare.front());
  }
}

// The power of the poorest result that a cultivation can have.
double WorstRoll(const game::ShopRow& offer) {
  const auto pool = game::SysGetRewardRows(game::kAward.Reward, offer.Item);
  // `Num` is an attribute row here, and the pool must hold at least one roll.
  return PowerOfRow(std::ranges::min(pool, {}, [](const auto& roll) { return PowerOfRow(roll.Num); }).Num);
}

}  // namespace

void Outfitter::Improve() {
  SpendDiamonds();
  OpenGifts();
  PlaceHeroes();
  if (habits_.training) Cultivate();
  if (habits_.equipment) {
    // Wearing comes before buying, so that the shop's goods are compared with the best that is
    // already owned. The second round puts on what was bought.
    WearTheBest();
    BuyBetterEquipment();
    WearTheBest();
    if (habits_.training) Strengthen();
    InlayGems();
  }
  InlaySouls();
}

void Outfitter::FillTheFormation() {
  // A full party is left alone, though PlaceHeroes itself would also swap a weaker hero for a
  // stronger one.
  if (Party().size() < kPlaces) PlaceHeroes();
}

bool Outfitter::Eat() {
  const Units usable = UnitsOfType(gItemType::EGG);
  // Food shares its item type with the gifts, so it is told apart by ID. OpenGifts skips it for
  // the same reason.
  const auto food = std::ranges::find_if(usable, IsFood);
  if (food == usable.end()) return false;
  moves_.Use(*food);
  return true;
}

void Outfitter::SpendDiamonds() {
  if (!habits_.lottery) {
    while (HasDiamondsFor(kChestOffer)) moves_.Buy(game::SysGetShopRow(kChestOffer).value());
    return;
  }
  // Land 1 gives index 0, the jade egg; land 5 is capped to 3 and gives index 2, the gold one. The
  // land must be at least 1.
  const Egg egg = kEggs.at(std::min<std::size_t>(game::SysGetCurOpenCopyID().value(), kEggs.size()) - 1);
  // An egg's number is also its `Shop` row: silver is row 2, and its ten draws are row 2 + 3 = 5.
  const int offer = static_cast<int>(egg);
  while (HasDiamondsFor(offer + kTenDrawOffset)) moves_.Draw(egg, Draws::kTen);
  // The cheapest egg is worth its ten draws only.
  while (egg != Egg::kJade && HasDiamondsFor(offer)) moves_.Draw(egg, Draws::kOne);
}

void Outfitter::OpenGifts() {
  // The list is a copy, so using gifts cannot disturb the loop. Gifts that come out of gifts are
  // not in it and wait for the next call.
  for (const UnitId& gift : UnitsOfType(gItemType::EGG)) {
    if (IsFood(gift)) continue;
    // The amount is read once, so the bag's entry is not needed again after the last one is used.
    for (int left = gBagGoods.at(gift).gAmount; left > 0; --left) moves_.Use(gift);
  }
}

void Outfitter::PlaceHeroes() {
  while (true) {
    Units bench;
    for (const auto& [id, hero] : gBagHero) {
      if (hero.gUsed == game::gNotUsed) bench.push_back(id);
    }
    if (bench.empty()) break;
    const UnitId best = std::ranges::max(bench, {}, HeroWorth);
    const auto placed = game::SysGetUppedHeros();
    const auto worth_at = [&](int place) {
      const auto hero = placed.find(std::to_string(place));
      // A free place is worth 0 and so is filled before a hero is replaced. With places worth 50,
      // 0 and 30, a benched hero worth 40 goes to place 2.
      return hero == placed.end() ? 0 : HeroWorth(hero->second);
    };
    const int place = std::ranges::min(std::views::iota(1, kPlaces + 1), {}, worth_at);
    // An equal hero is not swapped in, or two of the same worth would change places for ever.
    if (HeroWorth(best) <= worth_at(place)) break;

    if (const auto leaving = placed.find(std::to_string(place)); leaving != placed.end()) {
      // Walks over a copy, because taking a piece off changes the hero's own list. The pieces
      // return to the bag, where WearTheBest finds them.
      for (const UnitId& worn : Units(gBagHero.at(leaving->second).equips)) moves_.TakeOff(worn);
    }
    moves_.Place(best, place);
    // Without this check the loop would repeat the same drag endlessly.
    if (gBagHero.at(best).gUsed == game::gNotUsed) {
      throw playtest::Failure("the dragged hero stayed on the bench");
    }
  }
}

void Outfitter::BuyBetterEquipment() {
  for (const game::ShopRow& goods : game::SysGetShopRowsByTypeAndSort(kGoldTab, kOnSale)) {
    // The goods are judged by the first item in their reward.
    const auto item = game::SysGetItemInfo(game::SysGetRewardRows(game::kAward.Reward, goods.Item).at(0).Num);
    if (item->Type != gItemType::EQUIP || item->Level > game::SysGetMySelfLevel()) continue;
    for (const UnitId& hero : Party()) {
      const bool better = game::SysGetFightByStaticID(item->ID) > WorthInSlot(hero, item->Sort);
      // One piece is bought for each hero who would gain from it, and the gold is checked anew
      // each time.
      if (better && HasGoldFor(goods)) moves_.Buy(goods);
    }
  }
}

// What one hero takes off may suit the next.
void Outfitter::WearTheBest() {
  // The flag is cleared as each pass begins, so there is another pass only if something was put
  // on.
  for (bool changed = true; std::exchange(changed, false);) {
    for (const UnitId& item : Spare(gItemType::EQUIP)) {
      const gItemSort slot = RowOf(item).Sort;
      const UnitId hero = WorstDressed(slot);
      // Only a strict gain is worn, which keeps equal pieces from being exchanged without end.
      if (ItemWorth(item) <= WorthInSlot(hero, slot)) continue;
      moves_.Wear(hero, item);
      if (gBagEquip.at(item).owner != hero) throw playtest::Failure("the equipment was not put on");
      changed = true;
    }
  }
}

// A hero is rolled for until he has a middling result for the player's level.
void Outfitter::Cultivate() {
  const game::ShopRow offer =
      game::SysGetShopInfo(kGoldCultivation, static_cast<int>(game::SysGetMySelfLevel())).value();
  // If the poorest roll has power 40, a hero with 60 or more is not rolled for.
  const double content_with = WorstRoll(offer) * kMiddlingRoll;
  for (const UnitId& hero : Party()) {
    for (int roll = 0; roll < kRollsForAHero; ++roll) {
      // Power is read again before each roll, so the second is made only if the first left him
      // below the mark.
      if (HasGoldFor(offer) && PowerOfRow(gBagHero.at(hero).gIntensify) < content_with) {
        moves_.Cultivate(hero);
      }
    }
  }
}

// Every level gives the same, so the lowest is the best buy.
void Outfitter::Strengthen() {
  const Units worn = WornByParty();
  const auto level_of = [](const UnitId& item) { return gBagEquip.at(item).gIntensify; };
  while (!worn.empty()) {
    // The level is read anew each time: levels 3, 1, 2 first raise the second piece to 2, and then
    // that same piece again, as the first of the lowest.
    const UnitId item = std::ranges::min(worn, {}, level_of);
    const int level = level_of(item);
    const auto offer = game::SysGetShopInfo(static_cast<int>(gItemType::EQUIP), level + 1);
    // The lowest piece decides for all: once it has reached the player's level, or its next level
    // has no offer or costs too much, the work ends.
    if (level >= game::SysGetMySelfLevel() || !offer || !HasGoldFor(*offer)) return;
    moves_.Strengthen(item);
    // An unchanged level would make the loop choose the same piece again.
    if (level_of(item) == level) throw playtest::Failure("the equipment was not strengthened");
  }
}

void Outfitter::InlayGems() {
  // Sockets of equal power go to the earlier holder, so sorting by quality gives the better piece
  // the stone. The stable sort keeps the party's order among equals.
  Units worn = WornByParty();
  // The best pieces are kept the longest.
  std::ranges::stable_sort(worn, std::greater{}, [](const UnitId& item) { return RowOf(item).Quality; });
  FillSockets(gBagEquip, worn, gItemType::DIAMOND, [this](const Socket& socket, const UnitId& gem) {
    moves_.InlayGem(socket.holder, gem, socket.number);
  });
}

void Outfitter::InlaySouls() {
  Units party = Party();
  // The order is fixed before the first inlay, although each soul set raises its hero's worth.
  std::ranges::stable_sort(party, std::greater{}, HeroWorth);
  FillSockets(gBagHero, party, gItemType::MOHUN, [this](const Socket& socket, const UnitId& soul) {
    moves_.InlaySoul(socket.holder, soul, socket.number);
  });
}

}  // namespace playthrough
