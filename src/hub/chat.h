#pragma once

namespace game {

void SysUIChatShow();
// Private lines are for the role that was playing when they came; world lines are for all to see.
void ForgetPrivateChat();

}  // namespace game
