#pragma once

#include "engine/handle.h"

namespace local {

class Soldier;

// What the soldiers and the effects of a fight share.
struct Battlefield {
  float speed = 1.5F;
  engine::Handle<Soldier> last_striker;  // until its blow has hurt somebody
};

}  // namespace local
