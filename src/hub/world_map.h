#pragma once

namespace game {

void UIMapShow();

}  // namespace game
