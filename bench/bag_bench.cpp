/*
 * Times opening three bag tabs (equipment, souls, inlay) on a bag of 200 heroes and 2000 items.
 * OpenBag fills the bag through ParseBagJson, then dispatches the same clear-and-open handler on
 * the current stage, once untimed and then once per iteration.
 */
#include <benchmark/benchmark.h>

#include "core/features.h"
#include "core/globals.h"
#include "engine/stage.h"
#include "playtest/driver.h"

namespace {

constexpr int kHeroes = 200;
constexpr int kItems = 2000;

void FillBag() {
  constexpr std::array kKinds{1011, 1026, 1043, 1055, 2011, 2034, 3011, 3042, 4001, 6001};
  game::BagList bag;
  for (int i = 0; i < kHeroes + kItems; ++i) {
    const bool hero = i < kHeroes;
    // Entry 0 is a hero with ID 10 at location 0, where all heroes lie. Entry 200 is the first
    // item, with ID 210, kind 1011 and location 101, so no two items share a location.
    bag.push_back({.ID = std::to_string(10 + i),
                   .ItemType = hero ? 5047 : kKinds.at(static_cast<std::size_t>(i) % kKinds.size()),
                   .Position = hero ? game::UnitKind::kHero : game::UnitKind::kItem,
                   .Used = std::string(game::gNotUsed),
                   .Location = hero ? 0 : 101 + i - kHeroes,
                   .Amount = 2});
  }
  game::ParseBagJson(bag);
}

// The soul and inlay tabs are timed together with the opening that leads to them.
void OpenBag(benchmark::State& state, void (*open)()) {
  const playtest::Driver driver({});
  FillBag();
  const auto reopen = [open] {
    game::SysClearScreen();
    open();
  };
  engine::Stage::Current().Dispatch(reopen);  // loads the pictures
  for (auto _ : state) engine::Stage::Current().Dispatch(reopen);
}
BENCHMARK_CAPTURE(OpenBag, equipment, game::SysBagShow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenBag, souls, game::SysBagShowSouls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenBag, inlay, game::SysBagShowInlay)->Unit(benchmark::kMillisecond);

}  // namespace
