#pragma once

#include <string_view>

namespace game {

// Asks whether to help that role's capture, and then how to pay. While it asks, another role is ignored.
void SysHelpFriendBossItem1Show(std::string_view name, int catapult_id);

}  // namespace game
