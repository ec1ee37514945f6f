#include <benchmark/benchmark.h>

#include "battle/battle_screen.h"
#include "battle/simulation.h"
#include "core/globals.h"
#include "engine/stage.h"
#include "playtest/driver.h"

namespace {

using game::SoldierType;

// Three against three who cannot hurt each other, so that the fight runs to its bound.
game::BattleUnits Stalemate() {
  game::BattleUnits units;
  for (const int hero : {115, 169, 175, 7013, 7014, 7015}) {
    const int index = static_cast<int>(units.size());
    game::BattleUnit unit{
        .mType = index < game::kBattleRows ? SoldierType::mySoldier : SoldierType::armySoldier,
        .mPlace = index % game::kBattleRows + 1,
        .mHeroID = hero};
    game::EquipAttrCalculate(unit.mAttrible, hero);
    unit.mAttrible.CurApdel = unit.mAttrible.CurMapdel = 1e9;
    units.push_back(unit);
  }
  return units;
}

void LongestFight(benchmark::State& state) {
  const playtest::Driver driver({});
  const game::BattleUnits line_up = Stalemate();
  for (auto _ : state) {
    game::BattleUnits units = line_up;
    benchmark::DoNotOptimize(
        SimulateFight(units, SoldierType::mySoldier, game::gRandom, game::FindBattleEffect));
  }
}
BENCHMARK(LongestFight)->Unit(benchmark::kMillisecond);

// The update and the draw list of one frame. The fight lasts longer than these frames.
void BattleFrame(benchmark::State& state) {
  playtest::Driver driver({});
  driver.Hold(true);
  game::SysClearScreen();
  game::UISysCGBattleShow(Stalemate(), [] {});
  driver.Wait(10);
  for (auto _ : state) driver.Wait(1.0 / 60);
  state.counters["drawn"] = static_cast<double>(engine::Stage::Current().Draw().size());
}
BENCHMARK(BattleFrame)->Iterations(10000)->Unit(benchmark::kMillisecond);

}  // namespace
