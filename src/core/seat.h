#pragma once

#include <map>
#include <string>
#include <type_traits>

// Who is playing: a role is one login on one server.
namespace game {

struct Seat {
  std::string server;
  std::string account;
  friend auto operator<=>(const Seat&, const Seat&) = default;
};

// Taken on entering the game, and kept until the next entry; empty before the first.
const Seat& SysCurrentSeat();
// Returns whether it is another role than the one before.
bool SysTakeSeat(Seat seat);

enum class Owner { kRole, kServer };

// What the run keeps for each role, or for each server: the one in play sees only its own.
template <class T, Owner owner = Owner::kRole>
class Kept {
 public:
  T& operator*() {
    if constexpr (owner == Owner::kServer) {
      return kept_[SysCurrentSeat().server];
    } else {
      return kept_[SysCurrentSeat()];
    }
  }
  T* operator->() { return &**this; }

 private:
  std::map<std::conditional_t<owner == Owner::kServer, std::string, Seat>, T> kept_;
};

}  // namespace game
