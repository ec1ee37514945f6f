#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "realm/status.h"
#include "realm/turn.h"

namespace realm {

enum class RewardKind {
  Nothing = 0,
  Diamonds = 1,
  Gold = 2,
  Item = 3,
  Cultivation = 4,
  Exp = 6,
  Stamina = 7,
  Timer = 8,
};

struct Reward {
  RewardKind kind;
  int value;  // an amount, or the id of an Item, Attribute or Timer row
  int count;  // of an item
  bool rare;  // worth telling the whole server
};

using Loot = std::vector<Reward>;

// The certain rows of a Reward group, and one of its others by weight.
Loot Roll(const Turn& turn, int group);
void Append(Loot& loot, const Loot& more);
// The sum of the amounts of that kind.
int Total(const Loot& loot, RewardKind kind);

// Whether whatever `times` rolls of the groups might bring would fit. Asked before rolling, so that a full
// bag cannot be used to turn down bad luck.
Status CheckRoom(const Turn& turn, std::initializer_list<int> groups, int times);

Status Grant(const Turn& turn, Role& role, const Loot& loot);
// Rolls the group for the player.
Status Grant(Turn& turn, int group);
// The player pays for a Shop row and is granted its group.
Status Purchase(Turn& turn, const Row& offer);

// What a reward was for, as the client's reward toast knows it.
enum class Occasion { SignIn = 1, Synthesis = 2, Task = 3, Gift = 4 };

inline constexpr std::string_view kRewardEntryPoint = "LogicGlobReward";

// Tells the whole server of the rare items among the player's loot.
void Announce(const Turn& turn, const Loot& loot);
// As Grant, and the player is told what it was.
Status Award(Turn& turn, int group, Occasion occasion);

}  // namespace realm
