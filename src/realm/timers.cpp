/*
 * Starts and finds a role's timers and charges stamina, which may postpone the recovery timer.
 */
#include "realm/timers.h"

#include <algorithm>

#include "realm/purse.h"

namespace realm {
namespace {

Time DueTime(const Turn& turn, int kind) {
  const Row* row = turn.tables[Name::Timer].Find(kind);
  return turn.now + (row ? row->Int("Time") : 0);
}

}  // namespace

void StartTimer(const Turn& turn, Role& role, int kind) {
  role.timers.push_back({.id = role.NewId(), .kind = kind, .due = DueTime(turn, kind)});
}

// The pointer goes into role.timers, so a later StartTimer may invalidate it.
Timer* FindTimer(Role& role, int id) {
  const auto found = std::ranges::find(role.timers, id, &Timer::id);
  return found == role.timers.end() ? nullptr : &*found;
}

Status SpendStamina(Turn& turn, std::int64_t amount) {
  Role& role = turn.role;
  if (role.stamina < amount) return Status::NoStamina;
  // Tested before the subtraction. At full stamina, with now 1000 and a Time of 300, a due time of
  // 900 becomes 1300; a later one stays.
  if (role.stamina >= MaxStamina(turn.tables, role)) {
    for (Timer& timer : role.timers) {
      if (timer.kind == kStaminaTimer) timer.due = std::max(timer.due, DueTime(turn, kStaminaTimer));
    }
  }
  role.stamina -= static_cast<int>(amount);
  return Status::Success;
}

}  // namespace realm
