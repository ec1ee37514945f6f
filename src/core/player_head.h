#pragma once

#include "core/screen.h"

// The player's head area, in any layout that includes "ccblogin/UIItemMenuHead".
namespace game {

struct HeadLabels {
  Handle<engine::CharMapLabel> level, exp, energy, gems, gold, fight, vip;
};

// Puts a new, empty digit label into each of the seven digit nodes.
HeadLabels UICreateHeadLabel(const View& view);
// Fills the portrait, the labels and the two bars from the player's live attributes.
void RefreshHeroInfo(const View& view, const HeadLabels& labels);

// Fills a head area that is never refreshed, with plain labels, and with bars that are the layout's own.
void FillStillHead(const View& view);

}  // namespace game
