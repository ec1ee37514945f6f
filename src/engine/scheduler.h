#pragma once

#include <functional>

namespace engine {

// Names a scheduler entry. The default one names none, and cancelling it, or one that is over, does nothing.
enum class TimerId : unsigned { kNone };

class Scheduler {
 public:
  // An interval of 0 is every frame. A late frame gives one call, not several. The callback is given the seconds
  // since its last call, and may schedule and cancel, itself included.
  TimerId Every(float seconds, std::function<void(float)> callback);
  TimerId After(float seconds, std::function<void()> callback);
  void Cancel(TimerId timer);
  int Count() const;
};

}  // namespace engine
