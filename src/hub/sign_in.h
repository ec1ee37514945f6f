#pragma once

namespace game {

void UISysSignInShow();

}  // namespace game
