// Battles, sweeps, and travel to the maps that they open.
#include <algorithm>
#include <array>

#include "realm/dice.h"
#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/power.h"
#include "realm/rewards.h"
#include "realm/timers.h"
#include "realm/wire.h"

namespace realm {
namespace {

enum class Outcome { Lost = 0, Won = 1 };
enum class TravelStatus { Failed = 0, Success = 1, MapClosed = 3 };

constexpr int kEvenLuck = 1000;
constexpr int kBestLuck = 1100;
constexpr std::array<std::string_view, kFormationPlaces> kEnemyColumns{"Monster1", "Monster2", "Monster3"};

const Row* FindOpenStage(const Turn& turn, int copy, int id) {
  const Row* stage = turn.tables[Name::BattleScene].Find(id);
  return stage && stage->Int("Copy") == copy && id <= turn.role.stage ? stage : nullptr;
}

std::vector<Unit> EnemiesOf(const Row& stage) {
  std::vector<Unit> enemies;
  for (int place = 1; place <= kFormationPlaces; ++place) {
    const int item = stage.Int(kEnemyColumns.at(place - 1));
    if (item != 0) enemies.push_back({.id = place, .item = item, .hero = true, .used = place});
  }
  return enemies;
}

Status SetOut(Turn& turn, const Row& stage, int runs) {
  if (!HasPlacedHero(turn.role)) return Status::EmptyFormation;
  if (const Status spent = SpendStamina(turn, std::int64_t{runs} * stage.Int("Physical")); Refused(spent)) {
    return spent;
  }
  return CheckRoom(turn, {stage.Int("FirstReward"), stage.Int("Reward")}, 1);
}

// Luck only helps, so a player who has reached the power that the lose screen showed is sure to win.
bool Prevails(Turn& turn, std::span<const Unit> enemies) {
  const std::int64_t luck = turn.dice.Between(kEvenLuck, kBestLuck);
  const std::int64_t theirs = PowerOf(turn.tables, enemies, 0);
  return PowerOf(turn.tables, turn.role.units, turn.role.formation) * luck >= theirs * kEvenLuck;
}

// The unlocked stage stays on the last one, which is then won as well; what the client is told of it is the
// view's.
void Advance(Turn& turn) {
  const int won = turn.role.cleared = turn.role.stage;
  const tables::Rows stages = turn.tables[Name::BattleScene].All();
  const auto next = std::ranges::find_if(stages, [won](const Row* stage) { return stage->Int("ID") > won; });
  if (next != stages.end()) turn.role.stage = (*next)->Int("ID");
}

Answer Fight(Turn& turn, int copy, int stage_id) {
  const Row* stage = FindOpenStage(turn, copy, stage_id);
  if (!stage) return Status::StageClosed;
  if (const Status ready = SetOut(turn, *stage, 1); Refused(ready)) return ready;

  const std::vector<Unit> enemies = EnemiesOf(*stage);
  if (!Prevails(turn, enemies)) {
    return Answer::Setback(Outcome::Lost, {wire::Battle(Code(Outcome::Lost), enemies, {})});
  }
  const bool first_win = stage_id > turn.role.cleared;
  if (first_win) Advance(turn);
  const Loot loot = Roll(turn, stage->Int(first_win ? "FirstReward" : "Reward"));
  return {Grant(turn, turn.role, loot), {wire::Battle(Code(Outcome::Won), enemies, loot)}};
}

Answer Sweep(Turn& turn, int copy, int stage_id, int runs) {
  const Row* stage = FindOpenStage(turn, copy, stage_id);
  if (!stage || stage_id > turn.role.cleared) return Status::StageClosed;
  if (runs < 0) return Status::Failed;
  if (runs == 0) return Status::NoStamina;  // what "as often as I can" comes to without any
  if (const Status ready = SetOut(turn, *stage, runs); Refused(ready)) return ready;

  Loot loot;
  while (runs-- > 0) Append(loot, Roll(turn, stage->Int("Reward")));
  return {Grant(turn, turn.role, loot), {wire::Sweep(loot)}};
}

Answer Travel(Turn& turn, int map) {
  const Row* scene = turn.tables[Name::Scene].Find(map);
  if (!scene) return TravelStatus::Failed;
  if (turn.role.stage < scene->Int("StageID")) return TravelStatus::MapClosed;
  turn.role.map = map;
  return {TravelStatus::Success, {map}};
}

}  // namespace

void AddCampaign(Requests& requests) {
  // A failure has the code of a defeat; the client tells them apart by the missing enemies.
  const std::string no_battle = wire::Battle(Code(Status::Failed), {}, {});
  requests.Add({"CSysNetBeginBattle", "EnterCopyStageBattleCallBack", {no_battle}}, Fight);
  requests.Add({"CSysNetSweepBarrier", "CopyStageSweepCallBack", {""}}, Sweep);
  requests.Add({"CSysNetChangeScene", "ResponeNetChangeSceneCallBack", {0}}, Travel);
  requests.Add({"SetScene"}, Travel);
}

}  // namespace realm
