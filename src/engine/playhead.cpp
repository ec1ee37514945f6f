/*
 * Moves a clock along a timeline, wraps or stops it at the end, and hands out its end notification
 * once. Advance only records that the end was passed; the owner then has to call TakeNotification
 * and run what it returns.
 */
#include "engine/playhead.h"

#include <cmath>
#include <utility>

#include "engine/stage.h"
#include "engine/timing.h"

namespace engine {

Playhead::Playhead(float duration, bool loop, std::function<void()> on_end)
    : duration_(duration),
      start_frame_(Stage::Current().FrameNumber()),
      on_end_(std::move(on_end)),
      loop_(loop && duration > 0),
      playing_(true) {}

void Playhead::Advance(float seconds) {
  // The frame that created the playhead does not count, as its seconds passed before the start.
  if (!playing_ || Stage::Current().FrameNumber() == start_frame_) return;
  time_ += seconds;
  if (time_ + kTimeSlack < duration_) return;
  passed_end_ = true;
  playing_ = loop_;
  // A loop keeps the overrun: with a duration of 2, a time of 2.25 wraps to 0.25.
  time_ = loop_ ? std::fmod(time_, duration_) : duration_;
}

std::function<void()> Playhead::TakeNotification() {
  return passed_end_ ? std::exchange(on_end_, nullptr) : nullptr;
}

float Playhead::IdleSeconds(bool seen) const {
  if (playing_ && seen) return Ambient() ? kAmbientFrameSeconds : 0;
  // Unseen, a loop that nobody waits for can idle for as long as is allowed.
  return playing_ && (on_end_ || !loop_) ? duration_ - time_ : kLongestIdle;
}

}  // namespace engine
