#pragma once

#include "engine/node.h"

namespace local {

class Soldier;

// What the soldiers and the effects of a fight share.
struct Battlefield {
  static constexpr float kSlowMotion = 0.55F;

  // How fast soldiers and effects move at this moment.
  float Pace() const { return spotlight ? speed * kSlowMotion : speed; }

  float speed = 1.5F;
  int soldiers = 0;
  engine::Handle<Soldier> last_striker;    // until its blow has hurt somebody
  bool finisher_due = false;               // the next attack is a finishing blow
  engine::Handle<engine::Node> spotlight;  // while a finishing blow is wound up
};

}  // namespace local
