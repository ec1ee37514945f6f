// Drawing from the hero eggs.
#include "realm/features/features.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/wire.h"

namespace realm {
namespace {

// Sells the draws of one offer: it takes the price, checks for room, rolls every draw, announces
// the loot and grants it, answering with the item ids.
Answer Draw(Turn& turn, int offer_id) {
  const Row* offer = FindOffer(turn.tables, offer_id, OfferKind::Draw);
  if (!offer) return Status::Failed;
  const int draws = offer->Int("Draws");
  const int pool = offer->Int("Item");
  // An offer without Premiums draws from the same pool to the end.
  const int last_pool = offer->Int("Premiums") != 0 ? offer->Int("Premiums") : pool;
  if (const Status paid = Pay(turn.role, PriceOf(*offer)); Refused(paid)) return paid;
  if (const Status room = CheckRoom(turn, {pool, last_pool}, draws); Refused(room)) return room;

  Loot loot;
  // Only the last draw uses last_pool: of ten draws, nine come from Item and the tenth from
  // Premiums. A single draw is also the last.
  for (int draw = 1; draw <= draws; ++draw) Append(loot, Roll(turn, draw == draws ? last_pool : pool));
  Announce(turn, loot);
  return {Grant(turn, turn.role, loot), {wire::ItemIds(loot)}};
}

}  // namespace

void AddLottery(Requests& requests) { requests.Add({"CSysNetLotteryDraw", "UIHeroEggCallBack", {""}}, Draw); }

}  // namespace realm
