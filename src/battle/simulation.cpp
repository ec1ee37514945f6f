/*
 * Turns two sides of units and a winner fixed beforehand into the entries of a replay. Units are
 * sorted by speed once, then take turns with ordinary attacks, each adding an attack, a hit and
 * perhaps a death. When the winner is down to one unit or the attack limit is reached, a finishing
 * blow fells the rest of the losers. Hit points and life flags are changed in the caller's units,
 * and the loop reads them again before each attack to see whether a side is gone.
 */
#include "battle/simulation.h"

#include <algorithm>
#include <map>
#include <utility>

#include "battle/formulas.h"
#include "core/static_tables.h"
#include "engine/log.h"

namespace game {
namespace {

// The scale of the double-hit roll: a CurCritk of 250 succeeds on a draw of 250 or less.
constexpr int kCritScale = 1000;

using Effect = std::optional<BattleEffectRow>;

SoldierType Opposite(SoldierType side) {
  return side == SoldierType::mySoldier ? SoldierType::armySoldier : SoldierType::mySoldier;
}

// Attack 50 against defence 20 beats magic attack 30, so the damage is 50 - 20 = 30. With defence
// 60 it is 0, even if the magic attack would have hurt, because the greater attack alone decides
// the kind.
double GetDamageBlood(const BattleStats& attacker, const BattleStats& target) {
  return BattleCalculate::GetHitValue(attacker.CurAp, target.CurApdel, attacker.CurMap, target.CurMapdel);
}

double GetSkillDamageBlood(const BattleStats& attacker, const BattleStats& target) {
  return BattleCalculate::GetCritHitValue(GetDamageBlood(attacker, target));
}

// An ordinary attack fells one unit at most and is made only while the winner has two, so the winner cannot
// be wiped out; its last unit fells all that are left.
class BattlePlay {
 public:
  BattlePlay(BattleUnits& units, SoldierType winner, Random& random, const EffectLookup& find_effect)
      : units_(units), winner_(winner), random_(random), find_effect_(find_effect) {}

  Replay BattleLooop() && {
    // This must come before the first attack: the turn order and the choice of the slowest foe
    // both rest on it. Units of equal speed keep the order in which they were given.
    SortSpeedQueue();
    replay_.push_back({.mType = QueueType::mStart});
    // If a side has no living unit at the start, the replay holds just the start and the result.
    for (int attacks = 0; !CheckResultOver(); ++attacks) {
      if (GetAliveCountByType(winner_) > 1 && attacks < kMaxOrdinaryAttacks) {
        ExecuteAttack();
      } else {
        ExecuteSlaying();
      }
    }
    replay_.push_back({.mType = QueueType::mResult});
    return std::move(replay_);
  }

 private:
  SoldierType GetLoser() const { return Opposite(winner_); }

  void SortSpeedQueue() {
    std::ranges::stable_sort(units_, std::greater{},
                             [](const BattleUnit& unit) { return unit.mAttrible.CurSpeed; });
  }

  std::vector<BattleUnit*> GetAliveUnitListByType(SoldierType side) const {
    std::vector<BattleUnit*> alive;
    for (BattleUnit& unit : units_) {
      if (unit.mIsAlive && unit.mType == side) alive.push_back(&unit);
    }
    return alive;
  }

  std::ptrdiff_t GetAliveCountByType(SoldierType side) const {
    return std::ranges::count_if(
        units_, [side](const BattleUnit& unit) { return unit.mIsAlive && unit.mType == side; });
  }

  bool CheckResultOver() const {
    return GetAliveCountByType(winner_) == 0 || GetAliveCountByType(GetLoser()) == 0;
  }

  // Both sides take turns in one rotation.
  const BattleUnit& GetUnitBySpeed() {
    while (true) {
      // The counter also moves past the fallen: with the second of three units dead, turn 1 is
      // skipped and turn 2 goes to the third. The search ends because an attack is made only while
      // both sides have a living unit.
      const BattleUnit& unit = units_[turn_++ % units_.size()];
      if (unit.mIsAlive) return unit;
    }
  }

  // The foe in the attacker's row, or else the slowest.
  BattleUnit& SearchTarget(const BattleUnit& attacker) const {
    // The list keeps the speed order, so its last unit is the slowest. It cannot be empty here, as
    // the main loop has just found both sides alive.
    const auto foes = GetAliveUnitListByType(Opposite(attacker.mType));
    const auto facing = std::ranges::find(foes, attacker.mPlace, &BattleUnit::mPlace);
    return facing == foes.end() ? *foes.back() : **facing;
  }

  // A fight asks for the same few rows over and over.
  const Effect& EffectOf(const BattleUnit& attacker, kEffectType type) {
    // A lookup that finds nothing is kept too, so it is not repeated during this fight. References
    // to map entries stay valid when others are added, which lets callers hold the returned
    // effect.
    const auto [entry, is_new] = effects_.try_emplace({attacker.mHeroID, type});
    if (is_new) entry->second = find_effect_(attacker.mHeroID, type);
    return entry->second;
  }

  // The roll for a double hit.
  bool IsUseSkill(const BattleUnit& attacker) {
    return BattleCalculate::GetPercentRandom(attacker.mAttrible.CurCritk, kCritScale, random_);
  }

  void ExecuteAttack() {
    const BattleUnit& attacker = GetUnitBySpeed();
    BattleUnit& target = SearchTarget(attacker);
    if (IsUseSkill(attacker)) {
      // The attack is an argument of the hit, so its entry is queued before the hit's.
      RanderHurt(target, RanderAttack(attacker, kEffectType::nNormal),
                 GetSkillDamageBlood(attacker.mAttrible, target.mAttrible));
    } else {
      RanderHurt(target, RanderAttack(attacker, kEffectType::nSkill),
                 GetDamageBlood(attacker.mAttrible, target.mAttrible));
    }
  }

  // Returns the attack's effect, which its hit carries too.
  const Effect& RanderAttack(const BattleUnit& attacker, kEffectType type) {
    const Effect& effect = EffectOf(attacker, type);
    AddRanderQueue(QueueType::mAttack, attacker, effect);
    return effect;
  }

  void RanderHurt(BattleUnit& target, const Effect& effect, double damage) {
    double& hp = target.mAttrible.CurHp;
    // Hit points stop at 0, but the hit entry carries the full damage: 10 points hit for 30 leave
    // 0 and show 30.
    hp = std::max(hp - damage, 0.0);
    target.mIsAlive = hp > 0;
    AddRanderQueue(QueueType::mHit, target, effect, {HitType::kOrdinary, damage});
    if (!target.mIsAlive) AddRanderQueue(QueueType::mDead, target);
  }

  void ExecuteSlaying() {
    // The first in the list is the winner's fastest living unit.
    RanderAttack(*GetAliveUnitListByType(winner_).front(), kEffectType::nOver);
    RanderOver(GetAliveUnitListByType(GetLoser()));
  }

  // Only the last hit holds the replay, so all are seen at once.
  void RanderOver(const std::vector<BattleUnit*>& losers) {
    for (BattleUnit* loser : losers) {
      loser->mIsAlive = false;
      // The hit shows exactly the points the unit had left. Three losers give mOver, mOver, mHit
      // and then three mDead entries.
      AddRanderQueue(loser == losers.back() ? QueueType::mHit : QueueType::mOver, *loser, {},
                     {HitType::kFinishing, std::exchange(loser->mAttrible.CurHp, 0)});
    }
    // Deaths follow after all the hits, because playing a death takes the unit's node off the
    // field.
    for (const BattleUnit* loser : losers) AddRanderQueue(QueueType::mDead, *loser);
  }

  void AddRanderQueue(QueueType kind, const BattleUnit& unit, const Effect& effect = {},
                      ReplayBlood blood = {}) {
    replay_.push_back({kind, {unit.mRander, unit.mOrgPos, unit.mPlace, unit.mType}, effect, blood});
  }

  BattleUnits& units_;
  SoldierType winner_;
  Random& random_;
  const EffectLookup& find_effect_;
  std::map<std::pair<int, kEffectType>, Effect> effects_;
  std::size_t turn_ = 0;
  Replay replay_;
};

}  // namespace

std::optional<BattleEffectRow> FindBattleEffect(int hero_item, kEffectType type) {
  const int code = static_cast<int>(type);
  auto row = First(SysGetBattleEffectRowsByHeroAndType(hero_item, code));
  // A missing row is not fatal: the attack is then queued without an effect.
  if (!row) engine::log::Warning("Hero {} has no battle effect of type {}", hero_item, code);
  return row;
}

Replay SimulateFight(BattleUnits& units, SoldierType winner, Random& random,
                     const EffectLookup& find_effect) {
  return BattlePlay(units, winner, random, find_effect).BattleLooop();
}

}  // namespace game
