#pragma once

#include <string_view>

#include "core/bag.h"
#include "core/screen.h"

// What the bag's panes and popups draw alike.
namespace game {

// Writes a name in the colour of its quality.
void WriteName(const View& view, std::string_view label, std::string_view name, int quality);
// Fills the labels of ccbitem/bag/attributes. One whose attribute the hero lacks stays as it is.
void WriteHeroAttributes(const View& view, const UnitId& hero);
// Replaces what the node holds by the bare icon.
void ShowIcon(const View& view, std::string_view holder, std::string_view lookface);
// Plays the view's burst of light, if the view is there.
void ShowGain(const View& view);

}  // namespace game
