#pragma once

#include <string_view>

#include "core/attributes.h"
#include "core/bag.h"
#include "core/screen.h"

// What the bag's panes, the popups and the formation draw alike.
namespace game {

// Writes a name in the colour of its quality.
void WriteName(const View& view, std::string_view label, std::string_view name, int quality);
// Fills the labels of ccbitem/bag/attributes. One whose attribute the hero lacks stays as it is.
void RefreshBagHeroAttr(const View& view, const UnitId& hero);
// Writes the attributes above 0 to the labels that `pattern` numbers, and says how many there were.
int WriteAttributeLines(const View& view, std::string_view pattern, const AttrSet& attrs,
                        std::string_view colon);
// The hero, standing. One that has no figure of its own gets a stand-in, so that it can still be dragged.
Handle<Node> AddHeroFigure(Node& parent, const UnitId& hero, int z = 0);
// Replaces what the node holds by the bare icon.
void ShowIcon(const View& view, std::string_view holder, std::string_view lookface);
// Plays the view's burst of light, if the view is there.
void ShowGain(const View& view);

}  // namespace game
