#pragma once

#include <cstdint>
#include <vector>

#include "realm/role.h"
#include "realm/value.h"
#include "tables/tables.h"

namespace realm {

class Database;
class Dice;
class Presence;

using tables::Name;
using tables::Row;
using tables::Tables;

// Who is at this end of the connection. Each id is 0 until that step was taken.
struct Login {
  std::int64_t account = 0;  // its password was verified
  std::int64_t serial = 0;   // which login of the account this is: a later one displaces it
  int server = 0;
  RoleId role = 0;  // it has entered the game
};

// What one request works with. It takes effect as a whole if the request is accepted, and else not at all.
struct Turn {
  Database& db;
  const Tables& tables;
  Dice& dice;
  const Presence& presence;
  const Time now;

  Login login;
  Role role;                 // empty before entering the game
  std::vector<Call> pushes;  // made after the answer
  bool resend_bag = false;   // deliver the bag although it did not change
};

}  // namespace realm
