#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace realm {

// Servers share the accounts. Each has its own roles, names, friends and chat.
struct GameServer {
  enum class State { Maintenance = 0, Open = 2 };

  int number;
  std::string_view name;
  std::string_view address;  // only for the client to hand back: nothing listens there
  State state;
  bool recommended;
};

inline constexpr std::array<GameServer, 3> kServers{{
    {1, "桃源初见", "s1.kestrune.example:21010", GameServer::State::Open, true},
    {2, "竹海听涛", "s2.kestrune.example:21010", GameServer::State::Open, false},
    {3, "墨云深处", "s3.kestrune.example:21010", GameServer::State::Maintenance, false},
}};

constexpr bool IsServerOpen(int number) {
  const auto* server = std::ranges::find(kServers, number, &GameServer::number);
  return server != kServers.end() && server->state == GameServer::State::Open;
}

}  // namespace realm
