#pragma once

#include <optional>
#include <vector>

#include "battle/units.h"
#include "core/rows.h"

namespace game {

// `mOver` is a hit of the finishing blow that the replay does not wait for.
enum class QueueType { mStart = 1, mAttack = 2, mHit = 3, mDead = 5, mResult = 6, mOver = 7 };

// The `Type` of a `BattleEffect` row. A double hit shows `nNormal` and a plain one `nSkill`.
enum class kEffectType { nNormal = 1, nSkill = 2, nOver = 3 };

enum class HitType { kOrdinary = 0, kFinishing = 1 };

// Who attacks, is hit or falls.
struct ReplayActor {
  engine::Handle<engine::Node> nAnimatue;
  engine::Vec2 nActionPos;
  int nPlace = 0;
  SoldierType nType{};
};

struct ReplayBlood {
  HitType nHitType{};
  double nBoolValue = 0;  // the hit points taken
};

// One visible step of a fight. What its kind has no use for is left empty.
struct ReplayEntry {
  QueueType mType{};
  ReplayActor mAnimitionStruct{};
  std::optional<BattleEffectRow> mEffectStruct{};
  ReplayBlood mBloodStruct{};
};
using Replay = std::vector<ReplayEntry>;

}  // namespace game
