/*
 * Sends store requests as a role and checks what they cost, what they give and when they are
 * refused. A test sets the scene with Edit, Give or FillBag, sends a request with Send, then reads
 * the role's counts and diamonds back. ExpectRefused takes rows of request, arguments and expected
 * status. Steps build on one another, so the order of requests within a test matters.
 */
#include <nlohmann/json.hpp>

#include "realm/fixture.h"
#include "realm/inventory.h"

namespace realm {
namespace {

using Store = GameTest;

TEST_F(Store, OnlyGoodsAreSoldAndAtTheirRebate) {
  const int diamonds = me.Diamonds();
  ASSERT_EQ(me.Send("CSysNetBuy", {207}), kOk);
  EXPECT_EQ(me.Diamonds(), diamonds - 240);
  EXPECT_EQ(me.Count(4002), 1);
  FillBag();
  // The bag is full for every row, yet 207 answers NoDiamonds and 218 NoGold: the price is judged
  // before the room. BagFull therefore needs goods that the role can still afford.
  ExpectRefused({{"CSysNetBuy", {207}, Status::NoDiamonds},
                 {"CSysNetBuy", {218}, Status::NoGold},
                 {"CSysNetBuy", {211}, Status::BagFull},
                 {"CSysNetBuy", {1}, Status::NoSuchItem},
                 {"CSysNetBuy", {23}, Status::NoSuchItem},
                 {"CSysNetBuy", {1001}, Status::NoSuchItem},
                 {"CSysNetBuy", {10001}, Status::NoSuchItem}});
}

TEST_F(Store, ADrawOfTenEndsWithAHeroAndNeedsRoomForAll) {
  const int diamonds = me.Diamonds();
  ASSERT_EQ(me.Send("CSysNetLotteryDraw", {4}), kOk);
  const json drawn = me.Document("UIHeroEggCallBack");
  ASSERT_EQ(drawn.size(), 10);
  // A draw may hold the same item twice, so the role must own at least as many as the draw lists;
  // it may have owned some before.
  for (const json& item : drawn) EXPECT_GE(me.Count(item), std::ranges::count(drawn, item));
  EXPECT_EQ(me.UnitOf(drawn.back())["Position"], 1);
  EXPECT_EQ(me.Diamonds(), diamonds - 180);
  ExpectRefused(
      {{"CSysNetLotteryDraw", {4}, Status::NoDiamonds}, {"CSysNetLotteryDraw", {201}, Status::Failed}});

  // Leaves nine free hero seats. A draw of ten is refused although just its last item is sure to
  // be a hero.
  Edit([](Role& role) {
    role.diamonds = 1000;
    ASSERT_EQ(AddItem(ShippedTables(), role, kWoodcutter, FreeHeroSeats(role) - 9), Status::Success);
  });
  ExpectRefused({{"CSysNetLotteryDraw", {4}, Status::TooManyHeroes}});
  FillBag();
  ExpectRefused({{"CSysNetLotteryDraw", {1}, Status::BagFull}});
}

TEST_F(Store, ExactlyTheRoomForADrawIsEnough) {
  Edit([](Role& role) { role.diamonds = 1000; });
  // The argument is the number of free places: nine is one short of a draw of ten, ten is just
  // enough.
  FillBag(9);
  ExpectRefused({{"CSysNetLotteryDraw", {4}, Status::BagFull}});
  FillBag(10);
  EXPECT_EQ(me.Send("CSysNetLotteryDraw", {4}), kOk);
  FillBag(1);
  EXPECT_EQ(me.Send("CSysNetLotteryDraw", {1}), kOk);
}

TEST_F(Store, DrawsFollowTheWeights) {
  constexpr int kDraws = 1000;
  std::map<int, int> seen;
  Edit([](Role& role) { role.diamonds = 20 * kDraws; });
  for (int draw = 0; draw < kDraws; ++draw) {
    // Every tenth draw drops all units but the first, so that drawn heroes never run out of seats.
    if (draw % 10 == 0) Edit([](Role& role) { role.units.resize(1); });
    ASSERT_EQ(me.Send("CSysNetLotteryDraw", {1}), kOk);
    ++seen[me.Document("UIHeroEggCallBack")[0]];
  }
  const tables::Rows pool = ShippedTables()[tables::Name::Reward].Where("Reward", 11);
  double total = 0;
  for (const tables::Row* row : pool) total += row->Int("Probability");
  // A count strays by about the root of what is expected, and four times that is allowed: a row
  // expected 100 times may come 60 to 140 times. A row never drawn reads as 0.
  for (const tables::Row* row : pool) {
    const double expected = kDraws * row->Int("Probability") / total;
    EXPECT_NEAR(seen[row->Int("Num")], expected, 4 * std::sqrt(expected)) << row->Json();
  }
}

TEST_F(Store, CombiningSparesHeroesThatAreInUse) {
  const json woodcutter = Give(kWoodcutter);
  const json hat = Give(kHat);
  Give(5013);
  Give(6004);
  ASSERT_EQ(me.Send("CSysNetEmbattle", {woodcutter, 1}), kOk);
  ExpectRefused(
      {{"CSysNetSyntheticItem", {500}, Status::NoMaterials}, {"CSysNetSyntheticItem", {99}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetEmbattle", {woodcutter, 0}), kOk);
  ASSERT_EQ(me.Send("CSysNetPutOnEquipment", {woodcutter, hat, 0}), kOk);
  ExpectRefused({{"CSysNetSyntheticItem", {500}, Status::NoMaterials}});

  ASSERT_EQ(me.Send("CSysNetGetOffEquipment", {woodcutter, hat}), kOk);
  // One woodcutter now carries a soul and the next Give adds a plain one, so the id checked below
  // tells which of them was used up.
  ASSERT_EQ(me.Send("CSysNetSoulMosaicHero", {woodcutter, Give(kSoul), 1}), kOk);
  Give(kWoodcutter);
  Edit([](Role& role) { role.gold = 499; });
  ExpectRefused({{"CSysNetSyntheticItem", {500}, Status::NoGold}});
  Edit([](Role& role) { role.gold = 500; });
  ASSERT_EQ(me.Send("CSysNetSyntheticItem", {500}), kOk);
  EXPECT_EQ(me.Arguments("LogicGlobReward")[1], 2);
  EXPECT_EQ(me.IdOf(kWoodcutter), woodcutter);  // the plain one went
  EXPECT_EQ(me.Count(5013) + me.Count(6004) + me.Gold(), 0);
}

TEST_F(Store, ACaptureKeepsItsKeepsakeUntilTheBarIsFullAndAClaimForfeitsTheRest) {
  constexpr int kGoodwill = 10150;
  Give(10101);
  Give(10000, 9);
  ExpectRefused({{"CSysNetSyntheticItem", {1113}, Status::NoMaterials},
                 {"CSysNetSyntheticItem", {1121}, Status::NoMaterials}});
  while (me.Count(kGoodwill) < 5) ASSERT_EQ(me.Send("CSysNetSyntheticItem", {1111}), kOk);
  // The refusals above came before any goodwill was gathered; five are enough here.
  ASSERT_EQ(me.Send("CSysNetSyntheticItem", {1113}), kOk);
  EXPECT_EQ(me.Count(10101), 0);
  EXPECT_EQ(me.Count(10102), 1);
  ASSERT_EQ(me.Send("CSysNetSyntheticItem", {1124}), kOk);
  EXPECT_EQ(me.Count(10102) + me.Count(kGoodwill), 0);
}

TEST_F(Store, AReceiptIsHonouredOnceForItsRoleAndPack) {
  const auto other = Connect();
  other->Join("Bob");
  const std::string receipt = me.realm.IssueReceipt(100002);
  EXPECT_TRUE(nlohmann::json::accept(receipt));
  EXPECT_NE(other->realm.IssueReceipt(100002), receipt);
  EXPECT_EQ(me.realm.IssueReceipt(1060), "");
  ExpectRefused(*other, {{"CSysNetPayment", {2, receipt}, Status::Failed}});
  ExpectRefused({{"CSysNetPayment", {6, receipt}, Status::Failed},
                 {"CSysNetPayment", {2, "forged"}, Status::Failed},
                 {"CSysNetPayment", {0, ""}, Status::Failed}});
  // Refused attempts, by another role or for another pack, have not used the receipt up.
  ASSERT_EQ(me.Send("CSysNetPayment", {2, receipt}), kOk);
  EXPECT_EQ(me.Number("CSysGetVipLevel"), 1);
  ExpectRefused({{"CSysNetPayment", {2, receipt}, Status::Failed}});
}

TEST_F(Store, EachPaymentServiceHasItsOwnPacks) {
  // Ids that look related are separate packs: 6 gives 1300 diamonds, 100006 gives 4000.
  const std::map<int, int> diamonds_of{{100006, 4000},  {100007, 600}, {100015, 600},
                                       {20000103, 300}, {1, 100},      {6, 1300}};
  for (const auto& [reward_id, diamonds] : diamonds_of) {
    const int before = me.Diamonds();
    EXPECT_EQ(me.Send("CSysNetPayment", {reward_id, me.realm.IssueReceipt(reward_id)}), kOk);
    EXPECT_EQ(me.Diamonds() - before, diamonds) << reward_id;
  }
}

}  // namespace
}  // namespace realm
