#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game servers. The native layer keeps the list, and every query reads it anew.
namespace game {

enum class ChannelStatus { kMaintenance, kRecommended, kOpen };

struct ServerEntry {
  std::string number;
  std::string name;
  std::string address;  // host:port
  ChannelStatus status{};
  bool recommended = false;
};

struct ServerList {
  int serverNum = 0;  // the rows to show, which may be more or fewer than the servers
  std::vector<ServerEntry> servers;
};

// Empty while there is none.
ServerList SysGetServerList();
std::optional<ServerEntry> SysGetRecommendServer();
std::optional<ServerEntry> SysGetServer(std::string_view number);
bool SysIsServerOpen(std::string_view number);

// Sets the `gTempServer` globals, and stores nothing.
void ChooseServer(const ServerEntry& server);
std::string ServerTitle(std::string_view number, std::string_view name);

}  // namespace game
