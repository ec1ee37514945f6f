#pragma once

#include "core/rows.h"
#include "core/screen.h"

// What the copy screen, the stage screen and the sweep dialog share.
namespace game {

// The endless jump that points at what is to be fought next.
void RunJumpAction(Node& node);
void AddStageIcon(Node& parent, const StageRow& stage);
// Keeps the label at the player's stamina, which also rises unannounced.
void FollowStamina(const Handle<Label>& label);

}  // namespace game
