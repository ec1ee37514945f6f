// Buying goods for gold or diamonds.
#include "realm/features/features.h"
#include "realm/purse.h"
#include "realm/rewards.h"

namespace realm {
namespace {

Answer Buy(Turn& turn, int offer_id) {
  const Row* offer = FindOffer(turn.tables, offer_id, OfferKind::Goods);
  return offer ? Purchase(turn, *offer) : Status::NoSuchItem;
}

}  // namespace

void AddShop(Requests& requests) { requests.Add({"CSysNetBuy", "UIShopBuyCallBack"}, Buy); }

}  // namespace realm
