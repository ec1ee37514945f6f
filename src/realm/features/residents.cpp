// The roles that live on every server, so that a player alone has company. They have no account, are always
// online and accept every application.
#include <array>

#include "realm/database.h"
#include "realm/features/features.h"
#include "realm/servers.h"

namespace realm {
namespace {

struct Resident {
  const char* name;
  int figure;  // an Item row
  bool asks_for_help;
  bool greets_newcomers;
};

constexpr std::array<Resident, 4> kResidents{{
    {"桃花小鲤", 5013, false, true},
    {"竹林醉客", 5075, true, false},
    {"云游道人", 5051, false, false},
    {"月下狐影", 5029, true, false},
}};

}  // namespace

void SettleResidents(Database& db, const Tables& tables) {
  const tables::Rows captures = tables[Name::FlipHero].All();
  const int capture = captures.empty() ? 0 : captures.front()->Int("ID");
  for (const GameServer& server : kServers) {
    for (const Resident& resident : kResidents) {
      db.Run("INSERT INTO roles (server, name, starter, capture) VALUES (?, ?, ?, ?)",
             {server.number, resident.name, resident.figure, resident.asks_for_help ? capture : 0});
    }
  }
}

void WelcomeNewcomer(Database& db, const Role& newcomer) {
  for (const Resident& resident : kResidents) {
    if (!resident.greets_newcomers) continue;
    db.Run("INSERT INTO contacts SELECT ?, id, FALSE FROM roles WHERE server = ? AND name = ?",
           {newcomer.id, newcomer.server, resident.name});
  }
}

}  // namespace realm
