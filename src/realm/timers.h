#pragma once

#include "realm/status.h"
#include "realm/turn.h"

namespace realm {

// Every role has this Timer row running. Any other kind is a hang-up.
inline constexpr int kStaminaTimer = 1;

void StartTimer(const Turn& turn, Role& role, int kind);
// Null when the role has no such timer.
Timer* FindTimer(Role& role, int id);

// Recovery only counts from the moment that stamina falls below its maximum.
Status SpendStamina(Turn& turn, std::int64_t amount);

}  // namespace realm
