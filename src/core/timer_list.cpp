/*
 * Holds the current timers and counts them down once a second. A list that arrives at
 * GameTimerCallBack is decoded, replaces the old one whole and restarts the tick; a failed status
 * leaves the old list running. InitTimerList has to come first, since it offers that callback.
 */
#include "core/timer_list.h"

#include <limits>

#include "core/features.h"
#include "core/globals.h"
#include "core/modules.h"
#include "core/status.h"
#include "engine/log.h"
#include "native/entry_points.h"

namespace game {
namespace {

struct State {
  std::vector<TimerEntry> timers;
  engine::TimerId tick{};
} state;

// A timer without its time is left out: read as 0, it would count as run out.
std::vector<TimerEntry> DecodeTimers(const native::Content& list) {
  std::vector<TimerEntry> timers;
  for (const native::Content& json : Records(list).value_or(std::vector<native::Content>())) {
    if (const auto remaining = json["RemainingTime"].Int()) {
      timers.push_back({json["ID"].Id(), json.Int("TimerID"), *remaining});
    } else {
      engine::log::Warning("Timer {} has no remaining time", json.Text("ID"));
    }
  }
  return timers;
}

void SysSchduleExecFunc() {
  for (auto& [id, kind, remaining] : state.timers) {
    // The handlers get the time before it is lowered. An offline timer is passed on down to 0 and
    // skipped from -1 on, while the energy timer goes on with negative values.
    if (SysIsOfflineTimer(kind) && remaining >= 0) LogicOfflineTick(id, kind, remaining);
    if (SysIsEnergyTimer(kind)) LogicRecoverEnergyTick(id, kind, remaining);
    // Stops at the lowest int, as one step further would overflow.
    if (remaining > std::numeric_limits<int>::min()) --remaining;
  }
}

void SysScheduleStart() {
  state.tick = Timers().Every(1, [](float) { SysSchduleExecFunc(); });
  SysSchduleExecFunc();
}

void SysSetTimerAndStartSchedule(std::vector<TimerEntry> timers) {
  // Without this the old tick would run on beside the new one and take two seconds off each
  // second.
  SysScheduleStop();
  state.timers = std::move(timers);
  SysScheduleStart();
}

void GameTimerCallBack(int status, const native::Content& list) {
  if (status != SUCCESS_CODE) return;
  SysSetTimerAndStartSchedule(DecodeTimers(list));
  UIMainPageOfflineShow();
}

}  // namespace

void InitTimerList() {
  state = {};
  native::Offer("GameTimerCallBack", GameTimerCallBack);
}

const std::vector<TimerEntry>& SysGetTimer() { return state.timers; }

void SysScheduleStop() { Timers().Cancel(state.tick); }

void SysForgetTimers() {
  SysScheduleStop();
  state.timers.clear();
}

}  // namespace game
