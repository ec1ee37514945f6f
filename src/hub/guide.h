/*
 * Lets callers ask whether one player guide step is over.
 */
#pragma once

#include "core/features.h"

namespace game {

bool IsPlayerGuideOver(PlayerGuideKey step);

}  // namespace game
