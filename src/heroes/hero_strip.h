#pragma once

#include <functional>
#include <optional>

#include "core/bag.h"
#include "engine/node.h"

// The row of hero heads that chooses the current hero. There is one at a time, in whichever host is shown.
namespace game {

// The hero whom the bag shows and acts on. Building a strip sees to it that this is one whom the player has.
// A tap does not change it: that is up to the host.
extern std::optional<UnitId> mUIBagCurShowHeroID;

namespace BagHeroTableViewLayer {

// Either may be left out. The one empty cell of a player without heroes calls neither.
struct Callbacks {
  std::function<void(const UnitId& hero)> tap{};
  std::function<void(const UnitId& hero)> press{};
};

// Fills the host with the strip, unless there is a strip already. It goes when its host is removed.
void create(engine::Node& host, Callbacks callbacks);

}  // namespace BagHeroTableViewLayer

// Reads `gBagHero` again; the mark stays at its position. Without a strip it does nothing.
void RefreshBagHeroHeroView();
// Leaves every hero in its cell.
void RedrawHeroStrip();

}  // namespace game
