// Which steps of the new-player guide are done.
#include "realm/features/features.h"

namespace realm {
namespace {

constexpr int kSteps = 20;

Answer FinishStep(Turn& turn, int step) {
  if (step < 1 || step > kSteps) return Status::Failed;
  turn.role.guide_steps |= 1 << step;
  return Status::Success;
}

}  // namespace

void AddGuide(Requests& requests) { requests.Add({"CSysNetPlayerGuide", "PlayerGuideCallback"}, FinishStep); }

}  // namespace realm
