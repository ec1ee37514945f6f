/*
 * Plays a queue of replay entries, driven by the ends of native animations. BattleRanderCallback
 * runs entries until one has to wait, and the index keeps the place until that entry's end calls
 * it again. The opening banner comes back through StartBattleCallback instead, which plays on and
 * then hides the banner. The result handler runs at the last entry or on a skip, after the shared
 * state has been emptied.
 */
#include "battle/replay.h"

#include <utility>

#include "battle/effects.h"
#include "battle/modules.h"
#include "core/bridge.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr std::string_view kAdvance = "BattleRanderCallback";
constexpr std::string_view kDoNotAdvance = "BattleRanderSingleCallback";
constexpr std::string_view kHitEffect = "hit01";

struct State {
  Replay RanderQueue;
  std::size_t RanderCurrentIndex = 0;  // counts from 1; 0 before the first entry
  BattleGrid grid;
  std::function<void()> on_result;
} state;

Screen banner{"ccbitem/UIItemStartBattle", "UIItemStartBattleLayer"};

void UIPlayerStartBattle() {
  // The banner of a battle that was skipped and left at once may still lie under the new battle screen.
  banner.Replace();
  banner.Play("StartGame", "StartBattleCallback");
}

void Act(const ReplayActor& actor, std::string_view action, engine::Vec2 point, std::string_view on_end) {
  if (actor.nAnimatue) SysExecuteAction(*actor.nAnimatue, action, point, 0, on_end);
}

void TakeBlood(const ReplayActor& actor, const ReplayBlood& blood) {
  if (actor.nAnimatue) SysSetBlood(*actor.nAnimatue, blood.nBoolValue, static_cast<int>(blood.nHitType));
}

void PlayAttack(const ReplayActor& attacker, const std::optional<BattleEffectRow>& effect) {
  const auto point = effect ? PlayerEffectAction(state.grid, attacker, *effect) : std::nullopt;
  Act(attacker, "attack", point.value_or(attacker.nActionPos), kAdvance);
}

void PlayHitEffect(const ReplayActor& target, BattleEffectRow effect) {
  // The hit carries the attacker's effect row, so this copy swaps in the hit animation and moves
  // it to column 1 as the target's side counts, which is the target's own cell.
  effect.Effect = kHitEffect;
  effect.BoomEffect = BattleGrid::kHomeColumn;
  PlayerEffectAction(state.grid, target, effect);
}

// The state is emptied before the handler runs, so a new queue that the handler starts is not
// wiped afterwards.
void PlayResult() { std::exchange(state, {}).on_result(); }

// Returns whether the next entry follows at once.
bool ExecuteRander(const ReplayEntry& entry) {
  const ReplayActor& actor = entry.mAnimitionStruct;
  switch (entry.mType) {
    case QueueType::mStart:
      UIPlayerStartBattle();
      return false;
    case QueueType::mAttack:
      PlayAttack(actor, entry.mEffectStruct);
      return false;
    case QueueType::mHit:
      if (entry.mEffectStruct) PlayHitEffect(actor, *entry.mEffectStruct);
      TakeBlood(actor, entry.mBloodStruct);
      Act(actor, "hit", actor.nActionPos, kAdvance);
      return false;
    case QueueType::mOver:
      // This action's end must not advance the replay, because the next entry is started in the
      // same pass.
      Act(actor, "hit", actor.nActionPos, kDoNotAdvance);
      TakeBlood(actor, entry.mBloodStruct);
      return true;
    case QueueType::mDead:
      if (actor.nAnimatue) actor.nAnimatue->RemoveFromParent();
      return true;
    case QueueType::mResult:
      PlayResult();
      return false;
  }
  return false;
}

void BattleRanderCallback() {
  // The index moves on before the entry runs, since a result entry clears the whole state. With
  // mOver, mOver, mHit queued, one call plays all three and then waits for the end of the hit.
  // After a clean-up the queue is empty, so a late call does no step.
  while (state.RanderCurrentIndex < state.RanderQueue.size()) {
    if (!ExecuteRander(state.RanderQueue[state.RanderCurrentIndex++])) return;
  }
  BattleQueue::CleanUp();
}

void BattleRanderSingleCallback() {}

void StartBattleCallback() {
  BattleRanderCallback();
  banner.Hide();
}

}  // namespace

void InitBattleReplay() {
  state = {};
  native::Offer(kAdvance, BattleRanderCallback);
  native::Offer(kDoNotAdvance, BattleRanderSingleCallback);
  native::Offer("StartBattleCallback", StartBattleCallback);
}

void BattleQueue::StartQueue(Replay replay, const BattleGrid& grid, std::function<void()> on_result) {
  state = {.RanderQueue = std::move(replay), .grid = grid, .on_result = std::move(on_result)};
  BattleRanderCallback();
}

void BattleQueue::ExecuteSkipQueue() {
  // An empty queue also means an empty handler, and calling that would throw.
  if (!state.RanderQueue.empty()) PlayResult();
}

void BattleQueue::CleanUp() { state = {}; }

}  // namespace game
