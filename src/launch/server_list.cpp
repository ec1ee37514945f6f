/*
 * Turns the native layer's server list into plain structs and answers lookups on it. The lookups
 * share one search that fetches the list again, so an answer is a copy that later changes do not
 * reach. Choosing a server splits its address into the globals.
 */
#include "launch/server_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/globals.h"
#include "native/calls.h"

namespace game {
namespace {

// Far beyond this a row's position no longer fits a float.
constexpr int kMostRows = 10'000;

ServerEntry DecodeServer(const native::Content& record) {
  // The status number is the position in ChannelStatus, so 0 is maintenance and 2 is open. The
  // recommended mark is a field of its own, set by exactly 1.
  return {.number = record.Text("ChannelServerNo"),
          .name = record.Text("ChannelServerName"),
          .address = record.Text("ChannelServerUrl"),
          .status = static_cast<ChannelStatus>(record.Int("ChannelStatus")),
          .recommended = record.Int("channelRecommend") == 1};
}

// The first match wins when several servers fit. The result is copied out because the list dies
// with this call.
template <class Predicate>
std::optional<ServerEntry> FirstServer(Predicate matches) {
  const ServerList list = SysGetServerList();
  const auto found = std::ranges::find_if(list.servers, matches);
  return found == list.servers.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

ServerList SysGetServerList() {
  const native::Content content = native::GetContentTable(native::CLoginGetServerList());
  // A count of -3 becomes 0 and 25000 becomes 10000. The servers themselves are not cut to match.
  ServerList list{.serverNum = std::clamp(content.Int("serverNum"), 0, kMostRows), .servers = {}};
  for (const auto& record : content["serverList"].Items()) list.servers.push_back(DecodeServer(record));
  return list;
}

std::optional<ServerEntry> SysGetRecommendServer() { return FirstServer(&ServerEntry::recommended); }

std::optional<ServerEntry> SysGetServer(std::string_view number) {
  return FirstServer([number](const ServerEntry& server) { return server.number == number; });
}

bool SysIsServerOpen(std::string_view number) {
  const auto is_open = [number](const ServerEntry& server) {
    // Both tests sit in one predicate, so a closed entry does not hide a later open one with the
    // same number. kRecommended does not count as open.
    return server.number == number && server.status == ChannelStatus::kOpen;
  };
  return FirstServer(is_open).has_value();
}

void ChooseServer(const ServerEntry& server) {
  const std::size_t colon = server.address.find(':');
  gTempServerName = server.name;
  gTempServerID = server.number;
  // "host:9000" splits at position 4 into "host" and "9000". Without a colon, substr takes the
  // whole address and the port is left empty.
  gTempServerIp = server.address.substr(0, colon);
  gTempServerPort = colon == std::string::npos ? "" : server.address.substr(colon + 1);
}

std::string ServerTitle(std::string_view number, std::string_view name) {
  return fmt::format("{}区 {}", number, name);
}

}  // namespace game
