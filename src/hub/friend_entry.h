#pragma once

#include <optional>
#include <string>

namespace game {

enum class FriendState { NO = 0, YES = 1 };

// A role, as the friend list, the nearby list and the search tell of it.
struct FriendEntry {
  std::optional<std::string> Name;
  int ModelID = 0;                   // an `Item` row
  std::optional<FriendState> State;  // only in the friend list, where NO is an applicant
  int CatapultID = 0;                // the `FlipHero` row that it asks help for
};

inline bool LogicCanHelpFriendBoss(const FriendEntry& role) { return role.CatapultID != 0; }

}  // namespace game
