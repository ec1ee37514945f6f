#pragma once

#include <map>
#include <string>

// Who is playing: a role is one login on one server.
namespace game {

struct Seat {
  std::string server;
  std::string account;
  friend auto operator<=>(const Seat&, const Seat&) = default;
};

// Taken on entering the game, and kept until the next entry; empty before the first.
const Seat& SysCurrentSeat();
void SysTakeSeat(Seat seat);

enum class Owner { kRole, kServer };

// What the run keeps for each role, or for each server: the one in play sees only its own.
template <class T, Owner owner = Owner::kRole>
class Kept {
 public:
  T& operator*() { return kept_[Key()]; }
  T* operator->() { return &**this; }

 private:
  static Seat Key() {
    Seat seat = SysCurrentSeat();
    if constexpr (owner == Owner::kServer) seat.account.clear();
    return seat;
  }

  std::map<Seat, T> kept_;
};

}  // namespace game
