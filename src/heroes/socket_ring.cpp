/*
 * Draws the stones of a ring of numbered sockets and keeps one chosen stone until it is taken.
 * Attach, Choose and TakeChoice each bring the sockets' hints in line with that choice. Attach
 * comes before Draw, which writes into the attached pane.
 */
#include "heroes/socket_ring.h"

#include <fmt/format.h>

#include <utility>

#include "core/static_tables.h"
#include "core/widgets.h"

namespace game {

std::optional<ItemRow> StoneIn(const Sockets& stones, int socket) {
  // Socket 1 reads index 0; an id of 0 marks an empty socket.
  const int item_id = stones.at(socket - 1);
  return item_id == 0 ? std::nullopt : SysGetItemInfo(item_id);
}

void SocketRing::Attach(const View& pane) {
  pane_ = pane;
  ShowChoice();
}

void SocketRing::Draw(const Sockets& stones) const {
  for (int socket = 1; socket <= kSocketCount; ++socket) {
    const auto holder = pane_.Emptied(NodeName("Diamond", socket));
    const auto stone = StoneIn(stones, socket);
    if (stone) AddFramedIcon(*holder, stone->Lookface, stone->Quality, holder->ContentSize().Centre());
    pane_.SetVisible(NodeName("Show", socket), stone.has_value());
  }
}

void SocketRing::Choose(const UnitId& stone) {
  chosen_ = stone;
  ShowChoice();
}

std::optional<UnitId> SocketRing::TakeChoice() {
  // The choice is emptied before ShowChoice runs, so the hints disappear.
  auto stone = std::exchange(chosen_, std::nullopt);
  ShowChoice();
  return stone;
}

std::string SocketRing::NodeName(std::string_view part, int socket) const {
  return fmt::format("{}{}{}", prefix_, part, socket);
}

void SocketRing::ShowChoice() const {
  for (int socket = 1; socket <= kSocketCount; ++socket) {
    pane_.SetVisible(NodeName("Beckon", socket), chosen_.has_value());
  }
}

}  // namespace game
