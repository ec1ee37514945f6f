/*
 * Plays an action's steps on a node, one after another, with as many in a frame as the time
 * allows. Advance adds the frame's seconds and RunStep spends them, carrying what is left into the
 * next step.
 */
#include "engine/running_action.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/stage.h"
#include "engine/timing.h"

namespace engine {

RunningAction::RunningAction(Action action)
    : action_(std::move(action)), start_frame_(Stage::Current().FrameNumber()) {}

void RunningAction::Advance(Node& node, float seconds) {
  if (Stage::Current().FrameNumber() == start_frame_) return;
  elapsed_ += seconds;
  std::optional<float> left_at_last_wrap;
  // Over is asked again before each step, since a step may have stopped the action.
  while (!Over() && RunStep(node)) {
    if (++step_ < action_.steps_.size() || !action_.loop_start_) continue;
    step_ = *action_.loop_start_;
    // A loop that takes no time would never let the frame end.
    if (left_at_last_wrap == elapsed_) {
      // Two wraps with the same time left mean that a whole round used none. The loop goes on next
      // frame.
      elapsed_ = 0;
      return;
    }
    left_at_last_wrap = elapsed_;
  }
}

bool RunningAction::RunStep(Node& node) {
  const Action::Step& step = action_.steps_[step_];
  if (!std::exchange(step_begun_, true)) tween_ = step.begin ? step.begin(node) : nullptr;
  const bool ended = elapsed_ + kTimeSlack >= step.seconds;
  // A step without length has always ended here, so the division never meets zero.
  if (tween_) tween_(ended ? 1 : Eased(step.ease, elapsed_ / step.seconds));
  if (!ended) return false;
  // A step of 0.5 seconds with 0.75 elapsed leaves 0.25 for the next. The outer max covers a step
  // that ended early within the slack.
  elapsed_ = std::max(0.F, elapsed_ - std::max(0.F, step.seconds));
  step_begun_ = false;
  return true;
}

float RunningAction::IdleSeconds(bool seen) const {
  if (Over() || !step_begun_) return 0;
  if (tween_ && seen) return action_.loop_start_ ? kAmbientFrameSeconds : 0;
  return action_.steps_[step_].seconds - elapsed_;
}

}  // namespace engine
