// What time alone brings: stamina, and the yield of a hang-up.
#include <algorithm>

#include "realm/features/features.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/timers.h"
#include "realm/view.h"
#include "realm/wire.h"

namespace realm {
namespace {

// A hang-up's harvest offers lie this far above its timer kind.
constexpr int kDoubleHarvest = 6;
constexpr int kEarlyHarvest = 12;
constexpr int kFreeHarvest = 0;

bool IsHangUp(const Timer& timer) { return timer.kind != kStaminaTimer; }

Answer ListTimers(Turn& turn) { return {Status::Success, {wire::Timers(turn.role.timers, turn.now)}}; }

// Grants every period that has passed, so the time spent away counts.
Answer Recover(Turn& turn, int timer_id) {
  Role& role = turn.role;
  Timer* timer = FindTimer(role, timer_id);
  const Row* row = turn.tables[Name::Timer].Find(kStaminaTimer);
  const int maximum = MaxStamina(turn.tables, role);
  if (!timer || !row || IsHangUp(*timer) || turn.now < timer->due || role.stamina >= maximum) {
    return Status::Failed;
  }

  const Time period = std::max(1, row->Int("Time"));
  const Time periods = 1 + (turn.now - timer->due) / period;
  const Time gain = periods * Total(Roll(turn, row->Int("Result")), RewardKind::Stamina);
  role.stamina = static_cast<int>(std::min(role.stamina + gain, Time{maximum}));
  timer->due += periods * period;
  return Status::Success;
}

Answer StartHangUp(Turn& turn, int kind) {
  const Row* offer = FindOffer(turn.tables, kind, OfferKind::HangUp);
  const Row* row = turn.tables[Name::Timer].Find(kind);
  if (!offer || !row) return Status::Failed;
  if (std::ranges::any_of(turn.role.timers, IsHangUp)) return Status::HangUpRunning;
  return {Purchase(turn, *offer), {row->Int("Time")}};
}

Answer Harvest(Turn& turn, int timer_id, int offer_id) {
  const Timer* timer = FindTimer(turn.role, timer_id);
  const Row* row = timer && IsHangUp(*timer) ? turn.tables[Name::Timer].Find(timer->kind) : nullptr;
  if (!row) return Status::Failed;
  const bool early = offer_id == timer->kind + kEarlyHarvest;
  if (!early && offer_id != timer->kind + kDoubleHarvest && offer_id != kFreeHarvest) return Status::Failed;
  if (!early && turn.now < timer->due) return Status::HangUpRunning;
  // A screen opened before the end may still offer the early harvest; after it, that is the free one.
  const bool paid = offer_id != kFreeHarvest && (!early || turn.now < timer->due);

  std::erase_if(turn.role.timers, IsHangUp);
  if (paid) {
    const Row* offer = FindOffer(turn.tables, offer_id, OfferKind::Harvest);
    if (const Status bought = offer ? Purchase(turn, *offer) : Status::Failed; Refused(bought)) return bought;
  }
  return Grant(turn, row->Int("Result"));
}

}  // namespace

void AddIdling(Requests& requests) {
  requests.Add({"CSysNetTimerInfo", kTimersEntryPoint, {""}}, ListTimers);
  requests.Add({"CSysNetRecover", "UIRecoverEnergyCallBack"}, Recover);
  requests.Add({"CSysNetOffLineHandOn", "UIOfflineCallBack", {0}}, StartHangUp);
  requests.Add({"CSysNetHandOnReward", "UIOfflineAwardCallBack"}, Harvest);
}

}  // namespace realm
