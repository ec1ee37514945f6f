#pragma once

namespace game {

void SysNpcChatAcceptHide();

}  // namespace game
