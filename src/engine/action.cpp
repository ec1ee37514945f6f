/*
 * Describes actions as flat lists of steps. A step's `begin`, where it has one, gets the node when
 * the step starts and may return a tween that has captured the node's state at that moment, so one
 * action can be copied and repeated. Sequence joins such lists, and RepeatForever only marks the
 * step to go back to.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/node.h"
#include "engine/stage.h"

namespace engine {
namespace {

using Tween = Action::Tween;

// Moves a node along `path`, on top of whatever else moves it meanwhile.
template <class Path>
Tween Displace(Node& node, Path path) {
  // Whatever moved the node since the last call is added to the origin. If this tween left it at x
  // = 10 and it now stands at 13, the origin shifts by 3, and a path value of 20 puts it at 23.
  return [&node, path, origin = node.Position(), left_at = node.Position()](float t) mutable {
    origin = origin + (node.Position() - left_at);
    left_at = origin + path(t);
    node.SetPosition(left_at);
  };
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

}  // namespace

Action MoveTo(float seconds, Vec2 position, Ease ease) {
  const auto begin = [position](Node& node) -> Tween {
    return [&node, position, from = node.Position()](float t) { node.SetPosition(Lerp(from, position, t)); };
  };
  return Action({seconds, ease, begin});
}

Action MoveBy(float seconds, Vec2 offset, Ease ease) {
  const auto path = [offset](float t) { return offset * t; };
  return Action({seconds, ease, [path](Node& node) { return Displace(node, path); }});
}

Action ScaleTo(float seconds, float scale, Ease ease) { return ScaleTo(seconds, {scale, scale}, ease); }

Action ScaleTo(float seconds, Vec2 scale, Ease ease) {
  const auto begin = [scale](Node& node) -> Tween {
    return [&node, scale, from = node.Scale()](float t) { node.SetScale(Lerp(from, scale, t)); };
  };
  return Action({seconds, ease, begin});
}

Action JumpBy(float seconds, Vec2 offset, float height, int jumps) {
  const auto path = [=](float t) {
    // The phase runs from 0 to 1 within each jump, and the parabola peaks at `height` halfway.
    // With 2 jumps, t = 0.25 gives phase 0.5 and the full height.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.F);
    return offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
  };
  return Action({seconds, Ease::kLinear, [path](Node& node) { return Displace(node, path); }});
}

Action Delay(float seconds) { return Action({.seconds = seconds}); }

Action Call(std::function<void()> function) {
  return Action({.begin = [function = std::move(function)](Node&) {
    Stage::Current().Dispatch([&] {
      if (function) function();
    });
    return Tween();
  }});
}

Action Sequence(std::vector<Action> steps) {
  Action whole;
  for (Action& part : steps) {
    // Has to be read before the steps are appended: after two earlier steps, a loop start of 0
    // becomes 2, so those two play once.
    if (part.loop_start_) whole.loop_start_ = whole.steps_.size() + *part.loop_start_;
    std::ranges::move(part.steps_, std::back_inserter(whole.steps_));
    if (whole.loop_start_) break;  // nothing after it would be reached
  }
  return whole;
}

Action RepeatForever(Action step) {
  // An action that already loops keeps its own start, because its end is not reached.
  if (!step.loop_start_) step.loop_start_ = 0;
  return step;
}

}  // namespace engine
