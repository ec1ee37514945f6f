#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

class Node;

// Something a node does over time. A value: it can be copied, and starts when a node runs it.
class Action {
 public:
  // Is given how far a step has come, from 0 to 1.
  using Tween = std::function<void(float)>;

  struct Step {
    float seconds = 0;
    Ease ease = Ease::kLinear;
    std::function<Tween(Node&)> begin;  // it and its result may be empty
  };

  Action() = default;
  explicit Action(Step step) { steps_.push_back(std::move(step)); }

 private:
  friend class RunningAction;
  friend Action Sequence(std::vector<Action> steps);
  friend Action RepeatForever(Action step);

  std::vector<Step> steps_;
  std::optional<std::size_t> loop_start_;  // the step that follows the last
};

Action MoveTo(float seconds, Vec2 position, Ease ease = Ease::kLinear);
Action MoveBy(float seconds, Vec2 offset, Ease ease = Ease::kLinear);
Action ScaleTo(float seconds, float scale, Ease ease = Ease::kLinear);
Action ScaleTo(float seconds, Vec2 scale, Ease ease = Ease::kLinear);
Action JumpBy(float seconds, Vec2 offset, float height, int jumps);
Action Delay(float seconds);
Action Call(std::function<void()> function);
Action Sequence(std::vector<Action> steps);
Action RepeatForever(Action step);

}  // namespace engine
