#pragma once

namespace engine {

enum class Ease { kLinear, kIn, kOut, kInOut, kBack, kBounce, kStep };

// Maps the share of time gone to the share of the way gone. Both start at 0 and end at 1.
float Eased(Ease ease, float t);

}  // namespace engine
