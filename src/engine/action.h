#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class Ease { kLinear, kIn, kOut, kInOut, kBack, kBounce, kStep };

// Something a node does over time. A value: it can be copied, and starts when a node runs it.
class Action {};

Action MoveTo(float seconds, Vec2 position, Ease ease = Ease::kLinear);
Action MoveBy(float seconds, Vec2 offset, Ease ease = Ease::kLinear);
Action ScaleTo(float seconds, float scale, Ease ease = Ease::kLinear);
Action FadeTo(float seconds, float opacity, Ease ease = Ease::kLinear);
Action JumpBy(float seconds, Vec2 offset, float height, int jumps);
Action Delay(float seconds);
Action Call(std::function<void()> function);
Action RemoveSelf();
Action Sequence(std::vector<Action> steps);
Action RepeatForever(Action step);

}  // namespace engine
