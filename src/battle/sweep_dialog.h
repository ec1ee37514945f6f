#pragma once

namespace game {

// A dialog that is open already keeps its log.
void SweepingShow(int copy_id, int stage_id);

}  // namespace game
