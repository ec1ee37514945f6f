#pragma once

#include <cstdint>

#include "engine/action.h"

namespace engine {

// An action, and how far one node has come in it.
class RunningAction {
 public:
  explicit RunningAction(Action action);

  void Advance(Node& node, float seconds);
  void Stop() { stopped_ = true; }
  bool Over() const { return stopped_ || step_ >= action_.steps_.size(); }
  float IdleSeconds(bool seen) const;
  // Moving in a loop that never ends, as a marker that bobs does. A wait or a call in it is not motion.
  bool LoopsOnItsOwn() const { return !Over() && action_.loop_start_ && step_begun_ && tween_; }

 private:
  // Returns whether the step has ended.
  bool RunStep(Node& node);

  Action action_;
  std::uint64_t start_frame_;
  std::size_t step_ = 0;
  float elapsed_ = 0;  // since the step began
  Action::Tween tween_;
  bool step_begun_ = false;
  bool stopped_ = false;
};

}  // namespace engine
