#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "realm/value.h"

namespace realm {

class Database;

using RoleId = std::int64_t;

inline constexpr int kSockets = 5;
inline constexpr int kFormationPlaces = 3;

// A hero, a piece of equipment or a stack of like items.
struct Unit {
  int id = 0;
  int item = 0;  // its Item row
  bool hero = false;
  int used = 0;       // a hero's place in the formation, or the hero who wears an item; 0 for neither
  int intensify = 0;  // a hero's cultivation (an Attribute row), or an item's strengthen level
  int roll = 0;       // a hero's cultivation that is paid for but not yet saved
  int location = 0;   // the slot in the bag's grid; 0 for heroes and what they wear
  int amount = 1;
  std::array<int, kSockets> sockets{};  // Item rows: a hero's souls, an item's gems

  bool InGrid() const { return !hero && used == 0; }
  bool Placed() const { return hero && used != 0; }
  bool operator==(const Unit&) const = default;
};

// A task that is under way, was handed in, or (being repeatable) both.
struct Task {
  int task = 0;    // its Task row
  int entity = 0;  // names this acceptance; 0 while the task is not under way
  int progress = 0;
  bool done = false;
  Time done_at = 0;

  bool operator==(const Task&) const = default;
};

struct Timer {
  int id = 0;
  int kind = 0;  // its Timer row
  Time due = 0;

  bool operator==(const Timer&) const = default;
};

// Everything about a role but its lists.
struct Profile {
  RoleId id = 0;
  int server = 0;
  std::string name;
  int starter = 0;  // the Item row of the hero it was created with
  int level = 0;
  int exp = 0;  // gained since the last level
  int gold = 0;
  int diamonds = 0;
  int stamina = 0;
  int recharged = 0;  // diamonds ever bought
  int formation = 0;
  int stage = 0;    // the highest one unlocked
  int cleared = 0;  // the highest stage won
  int map = 0;
  int guide_steps = 0;    // bit N: step N is done
  int sign_in_start = 0;  // the first day of the sign-in week
  int sign_in_days = 0;   // bit N: claimed N days after that
  int capture = 0;        // the FlipHero row it asks help with, or 0
  int last_id = 0;

  // For a unit, a timer or an accepted task. Never the same twice, so a stale request finds nothing.
  int NewId() { return ++last_id; }
  bool operator==(const Profile&) const = default;
};

// A plain value: a request changes a copy, which is then stored or dropped.
struct Role : Profile {
  std::vector<Unit> units;
  std::vector<Task> tasks;
  std::vector<Timer> timers;

  bool operator==(const Role&) const = default;
};

// 0 when there is none.
RoleId FindRole(Database& db, int server, const std::string& name);
Role LoadRole(Database& db, RoleId id);
// Writes those parts that differ from `stored`.
void SaveRole(Database& db, const Role& role, const Role& stored);

}  // namespace realm
