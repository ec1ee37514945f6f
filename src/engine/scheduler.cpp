/*
 * Calls functions after a delay or at intervals, on a clock that Update moves forward. Fire
 * settles a timer's next due time, or removes it, before the callback runs, so whatever the
 * callback schedules or cancels has the last word.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"
#include "engine/timing.h"

namespace engine {

TimerId Scheduler::Every(float seconds, std::function<void(float)> callback) {
  return Add(seconds, true, std::move(callback));
}

TimerId Scheduler::After(float seconds, std::function<void()> callback) {
  return Add(seconds, false, [callback = std::move(callback)](float) { callback(); });
}

void Scheduler::Cancel(TimerId timer) { timers_.erase(timer); }

TimerId Scheduler::Add(float seconds, bool repeats, std::function<void(float)> callback) {
  const TimerId id{++last_id_};
  timers_.emplace(
      id, std::make_shared<Timer>(Timer{std::move(callback), seconds, now_ + seconds, now_, repeats}));
  return id;
}

// Callbacks may change the map, so the walk finds its place anew after each, and stops short of new timers.
void Scheduler::Update(float seconds) {
  now_ += seconds;
  const TimerId newest{last_id_};
  for (auto next = timers_.begin(); next != timers_.end() && next->first <= newest;) {
    // The copied pointer keeps the timer alive while its own callback cancels it.
    const auto [id, timer] = *next;
    if (timer->due <= now_ + kTimeSlack) Fire(id, timer);
    next = timers_.upper_bound(id);
  }
}

void Scheduler::Fire(TimerId id, const std::shared_ptr<Timer>& timer) {
  const auto elapsed = static_cast<float>(now_ - std::exchange(timer->last_call, now_));
  timer->due += timer->interval;
  // A timer keeps its rhythm unless it is a whole interval late. With interval 1 and due 5, a call
  // at 5.25 leaves 6 as the next; a call at 7.25 makes it 8.25.
  if (timer->due <= now_ + kTimeSlack) timer->due = now_ + timer->interval;
  if (!timer->repeats) Cancel(id);
  Stage::Current().Dispatch([&] { timer->callback(elapsed); });
}

float Scheduler::IdleSeconds() const {
  double idle = kLongestIdle;
  for (const auto& [id, timer] : timers_) idle = std::min(idle, timer->due - now_);
  return static_cast<float>(idle);
}

}  // namespace engine
