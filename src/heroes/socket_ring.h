#pragma once

#include <optional>
#include <string_view>

#include "core/bag.h"
#include "core/screen.h"

namespace game {

// What a socket holds; sockets count from 1. An id without a row is an empty socket too.
std::optional<ItemRow> StoneIn(const Sockets& stones, int socket);

// The five sockets of an equipment or a hero, and the gem or soul that waits for one of them.
class SocketRing {
 public:
  // The names of the ring's nodes begin with `prefix`.
  explicit SocketRing(std::string_view prefix) : prefix_(prefix) {}

  void Attach(const View& pane);
  void Draw(const Sockets& stones) const;

  // The choice outlives the pane.
  void Choose(const UnitId& stone);
  std::optional<UnitId> TakeChoice();

 private:
  std::string NodeName(std::string_view part, int socket) const;
  void ShowChoice() const;

  std::string_view prefix_;
  View pane_;
  std::optional<UnitId> chosen_;
};

}  // namespace game
