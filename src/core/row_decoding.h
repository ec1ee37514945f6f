/*
 * Declares one overload per row type, each meant to fill a row from one JSON record of the native
 * layer. The type of the second argument alone selects the overload, so the Decoded template in
 * static_tables.cpp can serve every table with one body. A new row type needs its own overload
 * here before One or Many can be used with it.
 */
#pragma once

#include "core/rows.h"
#include "native/content.h"

namespace game {

void Decode(const native::Content& json, AttributeRow& row);
void Decode(const native::Content& json, FormationRow& row);
void Decode(const native::Content& json, ItemRow& row);
void Decode(const native::Content& json, ShopRow& row);
void Decode(const native::Content& json, StageRow& row);
void Decode(const native::Content& json, CopyRow& row);
void Decode(const native::Content& json, MapRow& row);
void Decode(const native::Content& json, TimerRow& row);
void Decode(const native::Content& json, RewardRow& row);
void Decode(const native::Content& json, FlipHeroRow& row);
void Decode(const native::Content& json, SignInRow& row);
void Decode(const native::Content& json, TaskRow& row);
void Decode(const native::Content& json, EventRow& row);
void Decode(const native::Content& json, ReceiveRow& row);
void Decode(const native::Content& json, NpcRow& row);
void Decode(const native::Content& json, SynthesisRow& row);
void Decode(const native::Content& json, BattleEffectRow& row);

}  // namespace game
