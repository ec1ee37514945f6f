#pragma once

namespace game {

// The strip and the three places, from the bag as it is now. They do nothing while the screen is closed.
void RefreshFormationHeroView();
void RefreshUIFormationAllHero();

}  // namespace game
