#pragma once

namespace game {

void UISysFriendHide();

}  // namespace game
