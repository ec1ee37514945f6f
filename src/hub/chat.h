#pragma once

namespace game {

void SysUIChatShow();

}  // namespace game
