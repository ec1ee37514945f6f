#pragma once

// The friend panel of the main page.
namespace game {

// Slides the panel out, or away if it is out.
void UIFriendChooseClick();
// Takes the list and the tabs out of the panel.
void UISysFriendHide();

}  // namespace game
