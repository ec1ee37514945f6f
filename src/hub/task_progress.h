#pragma once

// Kills and collected items are reported through core/features.h.
namespace game {

// The player has tapped that NPC.
void LogicTaskFindNPC(int npc_id);

}  // namespace game
