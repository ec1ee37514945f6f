#pragma once

#include "engine/node.h"

// What a hit leaves on the ground that the soldiers stand on. Each mark takes itself away, and keeps its
// own pace, so that a number can be read at any battle speed.
namespace local {

void ShowDamage(engine::Node& ground, engine::Vec2 point, double taken, bool finishing);
void ShowStreak(engine::Node& ground, engine::Vec2 from, engine::Vec2 to);
// Shakes the ground under a flash of light.
void Quake(engine::Node& ground);

// Darkens the ground but for the light at `centre`. This one stays until the caller removes it.
engine::Handle<engine::Node> ShowSpotlight(engine::Node& ground, engine::Vec2 centre);

}  // namespace local
