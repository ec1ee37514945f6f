/*
 * Shapes a share of time by the chosen curve; both ends are pinned first, so rounding in a curve
 * cannot miss 0 or 1.
 */
#include "engine/ease.h"

namespace engine {
namespace {

// Passes the goal and comes back: it peaks near 1.1 at about t = 0.58.
float Back(float t) {
  constexpr float kOvershoot = 1.70158F;
  const float left = t - 1;
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

// A fall, then three parabolas that each rise a quarter as high as the last.
float Bounce(float t) {
  const float x = t * 2.75F;
  // Each arc dips to 1 - peak at its middle and is back at 1 where the next begins: the second
  // spans x = 1 to 2 and dips to 0.75.
  const auto arc = [x](float middle, float peak) { return (x - middle) * (x - middle) + 1 - peak; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5F, 1.F / 4);
  if (x < 2.5F) return arc(2.25F, 1.F / 16);
  return arc(2.625F, 1.F / 64);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      break;
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return t * (2 - t);
    case Ease::kInOut:
      return t * t * (3 - 2 * t);
    case Ease::kBack:
      return Back(t);
    case Ease::kBounce:
      return Bounce(t);
    case Ease::kStep:
      return 0;
  }
  return t;
}

}  // namespace engine
