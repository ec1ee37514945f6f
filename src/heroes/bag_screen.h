#pragma once

namespace game {

// Switches the open bag to its inlay tab.
void UIBagInlayClick();

}  // namespace game
