/*
 * Shows a battle's outcome; a win may come without awards.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/awards.h"

namespace game {

void UISysBattleWinShow(const std::optional<AwardMap>& awards);
void UISysBattleLoseShow(const std::vector<int>& enemy_hero_ids);

}  // namespace game
