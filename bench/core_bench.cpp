/*
 * Times two core paths: fetching one item row by its id, and turning the text of a bag answer of
 * 200 or 2000 entries into the bag.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/bag.h"
#include "core/static_tables.h"
#include "playtest/driver.h"

namespace {

void RowById(benchmark::State& state) {
  const playtest::Driver driver({});
  for (auto _ : state) benchmark::DoNotOptimize(game::SysGetItemInfo(5047));
}
BENCHMARK(RowById)->Unit(benchmark::kMicrosecond);

void BagAnswer(benchmark::State& state) {
  std::string text = "[";
  for (int id = 1; id <= state.range(0); ++id) {
    text += fmt::format(
        R"({{"ID":"{}","ItemType":1011,"Position":{},"Used":"0","Itensify":0,"Location":{},"Amount":1,)"
        R"("Gem1":0,"Gem2":0,"Gem3":0,"Gem4":0,"Gem5":0}},)",
        id, id % 10 == 0 ? 1 : 0, 100 + id);
  }
  // Replaces the comma after the last entry, which needs at least one entry: with none, it would
  // overwrite the opening bracket.
  text.back() = ']';
  for (auto _ : state) game::ParseBagJson(game::DecodeBagList(native::GetContentTable(text)).value());
}
BENCHMARK(BagAnswer)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
