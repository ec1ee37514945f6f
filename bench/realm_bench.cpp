#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "local/paths.h"
#include "playtest/temp_folder.h"
#include "realm/message.h"
#include "realm/realm.h"
#include "tables/tables.h"

namespace {

using nlohmann::json;

constexpr int kIronOffer = 222;

// A role that has entered the game, on a file of its own.
struct Player {
  Player() {
    const json steps[][2] = {
        {"CSysNetRegisterGame", {"traveller", "peachblossom", "a@example.com", "0", "appstore", "mac", "K"}},
        {"CSysNetLoginGame", {0, "10.0.0.1", "traveller", "peachblossom", "mac", "appstore", "1"}},
        {"CSysNetCreateRole", {10086, "Wanderer", 169, "1"}},
        {"CSysNetEnterGame", {"host", "21010"}},
    };
    for (const auto& [request, arguments] : steps) realm.Handle(request.get<std::string>(), arguments);
    SQLite::Database((folder / "realm.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE roles SET gold = 1000000000 WHERE account IS NOT NULL");
  }

  playtest::TempFolder folder;
  tables::Tables tables{local::ResourceFolders().back() / "data"};
  realm::Realm realm{folder / "realm.db", tables, [] { return 1'767'758'400; }, 7};
};

// A purchase: one durable transaction that changes the purse and the bag.
void RealmPurchase(benchmark::State& state) {
  Player player;
  for (auto _ : state) {
    const auto messages = player.realm.Handle("CSysNetBuy", json::array({kIronOffer}));
    if (messages.empty() || messages.back().name == realm::kUnsavedMessage) state.SkipWithError("not saved");
  }
  SQLite::Database db((player.folder / "realm.db").string());
  if (db.execAndGet("SELECT sum(amount) FROM units WHERE item = 6001").getInt64() != state.iterations()) {
    state.SkipWithError("not every purchase was made");
  }
}
BENCHMARK(RealmPurchase)->Unit(benchmark::kMillisecond);

// The same, and the poll in a later frame that copies it from the journal into the main file.
void RealmPurchaseAndPoll(benchmark::State& state) {
  Player player;
  for (auto _ : state) {
    player.realm.Handle("CSysNetBuy", json::array({kIronOffer}));
    benchmark::DoNotOptimize(player.realm.Poll());
  }
}
BENCHMARK(RealmPurchaseAndPoll)->Unit(benchmark::kMillisecond);

// What the game asks several times a second, with nothing new.
void RealmPoll(benchmark::State& state) {
  Player player;
  for (auto _ : state) benchmark::DoNotOptimize(player.realm.Poll());
}
BENCHMARK(RealmPoll)->Unit(benchmark::kMicrosecond);

}  // namespace
