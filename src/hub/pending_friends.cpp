// Stand-ins until the owner is built.
#include "hub/chat.h"
#include "hub/friends.h"

namespace game {

void SysUIChatShow() {}
void UISysFriendHide() {}

}  // namespace game
