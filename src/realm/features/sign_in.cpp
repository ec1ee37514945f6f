// The seven-day sign-in. A role's weeks follow one another from the day it was created.
#include "realm/calendar.h"
#include "realm/features/features.h"
#include "realm/rewards.h"
#include "realm/wire.h"

namespace realm {
namespace {

enum class DayState { Missed = 0, Claimed = 1, Claimable = 2, Ahead = 3 };

constexpr int kDays = 7;

// Moves the role on to the current week. Returns today's place in it, from 0; below 0 if the clock went back.
int TurnToToday(Role& role, Time now) {
  const int weeks = (DayOf(now) - role.sign_in_start) / kDays;
  if (weeks > 0) {
    role.sign_in_start += weeks * kDays;
    role.sign_in_days = 0;
  }
  return DayOf(now) - role.sign_in_start;
}

DayState StateOf(const Role& role, int day, int today) {
  const int from_that_day_on = role.sign_in_days >> day;
  if ((from_that_day_on & 1) != 0) return DayState::Claimed;
  if (day < today || from_that_day_on != 0) return DayState::Missed;
  return day == today ? DayState::Claimable : DayState::Ahead;
}

Answer ListDays(Turn& turn) {
  const int today = TurnToToday(turn.role, turn.now);
  std::string states;
  for (int day = 0; day < kDays; ++day) {
    states += (day == 0 ? "" : ":") + std::to_string(Code(StateOf(turn.role, day, today)));
  }
  return {Status::Success, {states}};
}

Answer Claim(Turn& turn, int group, int occasion) {
  const int today = TurnToToday(turn.role, turn.now);
  const Row* day = today >= 0 ? turn.tables[Name::SignIn].Find(today + 1) : nullptr;
  if (occasion != Code(Occasion::SignIn) || !day || day->Int("reward_id") != group) return Status::Failed;
  if (StateOf(turn.role, today, today) != DayState::Claimable) return Status::Failed;

  turn.role.sign_in_days |= 1 << today;
  turn.resend_bag = true;  // it is the bag's arrival that takes the client's spinner down
  const Loot loot = Roll(turn, group);
  return {Grant(turn, turn.role, loot), {occasion, wire::RewardList(loot)}};
}

}  // namespace

void AddSignIn(Requests& requests) {
  requests.Add({"CSysNetDailyLoginInfo", "UINetSignInCallBack", {""}}, ListDays);
  requests.Add({"CSysNetGetReward", kRewardEntryPoint, {Code(Occasion::SignIn), "[]"}}, Claim);
}

}  // namespace realm
