#pragma once

#include <optional>
#include <string_view>

#include "core/bag.h"
#include "core/screen.h"

// The bag's shell: five tabs, which fill a left and a right pane.
namespace game {

enum class enumUIBagPageIndex { EQUIP = 1, HERO, CULTIVATE, MOHUN, INLAY };

// None while the bag is closed.
std::optional<enumUIBagPageIndex> CurrentBagTab();
bool BagTabHasGrid();

void SysBagHide();
// Redraws the current tab from the bag collections.
void SysBagRefresh();
// Switches the open bag to its inlay tab.
void UIBagInlayClick();
// Lights up the left pane, where something has just grown stronger.
void ShowBagGain();

// Null when there is none, or the bag no longer holds it.
const HeroEntry* CurrentHero();

// For the tabs. A pane replaces the one on its side.
View SysBagAddLeftItem(std::string_view layout);
View SysBagAddRightItem(std::string_view layout);
// The name line keeps its colour unless it is given a quality.
void SetBagName(std::string_view name, std::optional<int> quality = {});
// Builds the hero strip, whose taps choose the current hero.
void AddBagHeroStrip(Node& holder);

}  // namespace game
