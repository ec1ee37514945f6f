// Drawing from the hero eggs.
#include "realm/features/features.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/society.h"
#include "realm/wire.h"

namespace realm {
namespace {

void Announce(const Turn& turn, const Loot& loot) {
  for (const Reward& reward : loot) {
    const Row* item = reward.kind == RewardKind::Item ? turn.tables[Name::Item].Find(reward.value) : nullptr;
    if (!reward.rare || !item) continue;
    Post(turn, Channel::SystemTip,
         "恭喜" + turn.role.name + "抽蛋获得了" + std::string(item->Text("Name")) + "！");
  }
}

Answer Draw(Turn& turn, int offer_id) {
  const Row* offer = FindOffer(turn.tables, offer_id, OfferKind::Draw);
  if (!offer) return Status::Failed;
  const int draws = offer->Int("Draws");
  const int pool = offer->Int("Item");
  const int last_pool = offer->Int("Premiums") != 0 ? offer->Int("Premiums") : pool;
  if (const Status paid = Pay(turn.role, PriceOf(*offer)); Refused(paid)) return paid;
  if (const Status room = CheckRoom(turn, {pool, last_pool}, draws); Refused(room)) return room;

  Loot loot;
  for (int draw = 1; draw <= draws; ++draw) Append(loot, Roll(turn, draw == draws ? last_pool : pool));
  Announce(turn, loot);
  return {Grant(turn, turn.role, loot), {wire::ItemIds(loot)}};
}

}  // namespace

void AddLottery(Requests& requests) { requests.Add({"CSysNetLotteryDraw", "UIHeroEggCallBack", {""}}, Draw); }

}  // namespace realm
