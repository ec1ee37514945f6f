#pragma once

#include <functional>

#include "core/screen.h"

// What the parts of the hub that draw into the main page need of it. `MainPageShow` is in core/features.h.
namespace game {

// The page's nodes and timelines. It is false, and its setters do nothing, while the page is not shown.
const View& MainPage();

struct MenuSlide {
  // Whether the menu is slid in. It changes as a slide starts, not as it ends.
  bool mIsStretch = true;
};
extern MenuSlide UIGameScene;

// Runs whenever the page has gone, hidden or cleared away. Call it from an `Init` after `InitMainPage`.
void OnMainPageRemoved(std::function<void()> hook);

// Leaves the page for the copy screen.
void UIItemMenuActivePathClick();

}  // namespace game
