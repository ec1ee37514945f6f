#include "battle/effects.h"

#include <map>
#include <utility>

#include "battle/modules.h"
#include "core/bridge.h"
#include "core/globals.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr float kEffectTimerSeconds = 1;

struct State {
  std::map<int, Handle<Node>> EffectNodeList;
  int NetEffectID = 0;  // never reused, so a late end cannot remove an effect of the next battle
  engine::TimerId timer{};
} state;

int RegisterEffect(Handle<Node> effect) {
  state.EffectNodeList.emplace(++state.NetEffectID, std::move(effect));
  return state.NetEffectID;
}

void ForgetGoneEffects() {
  std::erase_if(state.EffectNodeList,
                [](const auto& entry) { return !entry.second || !entry.second->InScene(); });
}

void PlayerEffectCallBack(int id) {
  const auto entry = state.EffectNodeList.extract(id);
  if (entry && entry.mapped()) entry.mapped()->RemoveFromParent();
}

}  // namespace

void InitBattleEffects() {
  state = {};
  native::Offer("PlayerEffectCallBack", PlayerEffectCallBack);
}

std::optional<engine::Vec2> PlayerEffectAction(const BattleGrid& grid, const ReplayActor& actor,
                                               const BattleEffectRow& row) {
  // A finishing blow is drawn to cover all rows from the middle one.
  const int effect_row = kEffectType{row.Type} == kEffectType::nOver ? BattleGrid::kMiddleRow : actor.nPlace;
  const auto effect = SysCreateActionNode(row.Effect);
  const auto cell = grid.Cell(actor.nType, row.BoomEffect, effect_row);
  if (!effect || !cell) return std::nullopt;

  // Effects are drawn for an attacker who comes from the right.
  if (actor.nType == SoldierType::mySoldier) effect->SetScale({-1, 1});
  cell->AddChild(effect);
  cell->SetZOrder(BattleGrid::EffectZ(effect_row));
  SysPlayAnimationFunc(*effect, RegisterEffect(effect), "Animation1", "PlayerEffectCallBack");

  const auto location = grid.Cell(actor.nType, row.Location, actor.nPlace);
  return location ? std::optional(location->Position()) : std::nullopt;
}

void EffectTimer::Start() {
  Finish();
  state.timer = Timers().Every(kEffectTimerSeconds, [](float) { ForgetGoneEffects(); });
}

void EffectTimer::Finish() {
  Timers().Cancel(std::exchange(state.timer, {}));
  ForgetGoneEffects();
}

}  // namespace game
