#pragma once

#include "core/screen.h"
#include "hub/friend_entry.h"

// The popups of the friend panel. Their buttons act on the role that was last given to one of them.
namespace game {

// The detail popup, for a friend and for a stranger.
void UISysMyFriendItemShow(const FriendEntry& role);
void UISysFriendNearbyItemShow(const FriendEntry& role);
void UISysFriendItemHide();

// Accept or refuse an applicant.
void UISysFriendAddItemShow(const FriendEntry& role);
void UISysFriendSearchShow();

// Centres the role's framed head on the holder, with a badge if it asks for help.
void AddFriendHead(Node& holder, const FriendEntry& role);

}  // namespace game
