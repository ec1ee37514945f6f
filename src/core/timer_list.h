#pragma once

#include <vector>

#include "native/content.h"

// The server's timers, counted down here by one second a tick until the next list arrives.
namespace game {

struct TimerEntry {
  native::RecordId ID;  // the record, sent back in requests
  int TimerID = 0;      // the kind: a `Timer` row
  int RemainingTime = 0;
};

const std::vector<TimerEntry>& SysGetTimer();
// No tick runs until the next list arrives.
void SysScheduleStop();
// Another role's list is no concern of the one who enters next.
void SysForgetTimers();

constexpr int SysGetEnergyTimerID() { return 1; }
constexpr bool SysIsEnergyTimer(int kind) { return kind == SysGetEnergyTimerID(); }
constexpr bool SysIsOfflineTimer(int kind) { return kind >= 20 && kind <= 25; }

}  // namespace game
