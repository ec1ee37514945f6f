// Recharging: receipts of the sandbox payment sheet, each honoured once.
#include "realm/database.h"
#include "realm/features/features.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/secrets.h"

namespace realm {
namespace {

constexpr int kPacks = 6;

// Pack N of a payment service has the reward id `ids` + N and gives the Reward group `groups` + N.
struct Catalogue {
  int ids;
  int groups;
};

constexpr Catalogue kAppStore{100'000, 100'000};  // shared with Alipay and Qihoo 360
constexpr Catalogue kMobileMarket{100'006, 100'006};
constexpr Catalogue kWoGame{100'012, 100'012};
constexpr Catalogue k21Cn{20'000'100, 20'000'100};
constexpr Catalogue kMigu{0, k21Cn.groups};

bool Lists(const Catalogue& catalogue, int reward_id) {
  return reward_id > catalogue.ids && reward_id <= catalogue.ids + kPacks;
}

// 0 when the id is no pack's.
int GroupOf(int reward_id) {
  for (const Catalogue& catalogue : {kAppStore, kMobileMarket, kWoGame, k21Cn, kMigu}) {
    if (Lists(catalogue, reward_id)) return catalogue.groups + reward_id - catalogue.ids;
  }
  return 0;
}

Answer Verify(Turn& turn, int pack, const std::string& receipt) {
  const auto reward_id = static_cast<int>(turn.db.Number(
      "UPDATE receipts SET honoured = TRUE WHERE token = ? AND role = ? AND NOT honoured RETURNING reward",
      {receipt, turn.role.id}));
  const bool by_goods_number = Lists(kAppStore, reward_id) && pack == reward_id - kAppStore.ids;
  if (reward_id == 0 || (pack != reward_id && !by_goods_number)) return Status::Failed;

  const Loot loot = Roll(turn, GroupOf(reward_id));
  if (loot.empty() || Refused(Grant(turn, turn.role, loot))) return Status::Failed;
  Credit(turn.role.recharged, Total(loot, RewardKind::Diamonds));
  return Status::Success;
}

}  // namespace

std::string RecordReceipt(Database& db, RoleId role, int reward_id, std::uint64_t secret) {
  if (GroupOf(reward_id) == 0) return {};
  const std::int64_t serial = db.Number("SELECT count(*) FROM receipts");
  // A JSON text, like the receipts of a real store.
  std::string token =
      R"({"sandbox":")" + Digest(std::to_string(secret) + ':' + std::to_string(serial)) + "\"}";
  db.Run("INSERT INTO receipts (token, role, reward) VALUES (?, ?, ?)", {token, role, reward_id});
  return token;
}

void AddPayment(Requests& requests) { requests.Add({"CSysNetPayment", "RequestServerIapCallback"}, Verify); }

}  // namespace realm
