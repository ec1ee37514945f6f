#pragma once

#include <functional>
#include <map>
#include <memory>

namespace engine {

// Names a scheduler entry. The default one names none, and cancelling it, or one that is over, does nothing.
enum class TimerId : unsigned { kNone };

class Scheduler {
 public:
  // An interval of 0 is every frame. A late frame gives one call, not several. The callback is given the
  // seconds since its last call, and may schedule and cancel, itself included.
  TimerId Every(float seconds, std::function<void(float)> callback);
  TimerId After(float seconds, std::function<void()> callback);
  void Cancel(TimerId timer);
  int Count() const { return static_cast<int>(timers_.size()); }

 private:
  friend class Stage;

  struct Timer {
    std::function<void(float)> callback;
    double interval;
    double due;
    double last_call;
    bool repeats;
  };

  TimerId Add(float seconds, bool repeats, std::function<void(float)> callback);
  void Update(float seconds);
  void Fire(TimerId id, const std::shared_ptr<Timer>& timer);
  float IdleSeconds() const;

  std::map<TimerId, std::shared_ptr<Timer>> timers_;
  unsigned last_id_ = 0;
  double now_ = 0;
};

}  // namespace engine
