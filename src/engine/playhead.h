#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The clock of a playing timeline or animation, with its end notification.
class Playhead {
 public:
  Playhead() = default;
  Playhead(float duration, bool loop, std::function<void()> on_end);

  bool Playing() const { return playing_; }
  // Loops on its own, with nobody waiting for its end: motion such as breathing.
  bool Ambient() const { return playing_ && loop_ && !on_end_; }
  float Duration() const { return duration_; }
  float Time() const { return time_; }
  void Advance(float seconds);
  // The end notification, once, after the first pass has ended. Otherwise empty.
  std::function<void()> TakeNotification();
  void DropNotification() { on_end_ = nullptr; }
  // Out of sight, only its end needs a frame.
  float IdleSeconds(bool seen) const;

 private:
  float duration_ = 0;
  float time_ = 0;
  std::uint64_t start_frame_ = 0;
  std::function<void()> on_end_;
  bool loop_ = false;
  bool playing_ = false;
  bool passed_end_ = false;
};

}  // namespace engine
