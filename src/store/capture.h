#pragma once

namespace game {

// Redraws the capture screen from the bag, if it is shown. A full bar moves on to the next level.
void SysUIBossRefresh();

}  // namespace game
