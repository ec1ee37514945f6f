/*
 * Moves a role between the database and a plain value. LoadRole reads the profile and the three
 * lists; SaveRole compares a changed role with its earlier state and writes the difference. That
 * earlier state must match what the database holds, or changes go unwritten. Columns and fields
 * are paired by position alone, so a new field needs the same place in the query, the Read and the
 * Store.
 */
#include "realm/role.h"

#include <map>

#include "realm/database.h"

namespace realm {
namespace {

Profile LoadProfile(Database& db, RoleId id) {
  auto row = db.SelectOne(
      "SELECT server, name, starter, level, exp, gold, diamonds, stamina, recharged, formation, stage,"
      " cleared, map, guide_steps, sign_in_start, sign_in_days, capture, last_id FROM roles WHERE id = ?",
      {id});
  // The id must belong to an existing role; one without a row is taken as damage to the file, not
  // as an empty role.
  if (!row) throw StorageError("a role is missing", StorageError::Cause::Damaged);
  Profile p{.id = id};
  row->Read(p.server, p.name, p.starter, p.level, p.exp, p.gold, p.diamonds, p.stamina, p.recharged,
            p.formation, p.stage, p.cleared, p.map, p.guide_steps, p.sign_in_start, p.sign_in_days, p.capture,
            p.last_id);
  return p;
}

// Server, name and starter are not among the columns written, so a change to them in memory would
// be lost.
void SaveProfile(Database& db, const Profile& p) {
  db.Run(
      "UPDATE roles SET level = ?, exp = ?, gold = ?, diamonds = ?, stamina = ?, recharged = ?,"
      " formation = ?, stage = ?, cleared = ?, map = ?, guide_steps = ?, sign_in_start = ?,"
      " sign_in_days = ?, capture = ?, last_id = ? WHERE id = ?",
      {p.level, p.exp, p.gold, p.diamonds, p.stamina, p.recharged, p.formation, p.stage, p.cleared, p.map,
       p.guide_steps, p.sign_in_start, p.sign_in_days, p.capture, p.last_id, p.id});
}

std::vector<Unit> LoadUnits(Database& db, RoleId id) {
  std::vector<Unit> units;
  for (Record& row : db.Select("SELECT id, item, hero, used, intensify, roll, location, amount, socket1,"
                               " socket2, socket3, socket4, socket5 FROM units WHERE role = ? ORDER BY id",
                               {id})) {
    Unit& u = units.emplace_back();
    row.Read(u.id, u.item, u.hero, u.used, u.intensify, u.roll, u.location, u.amount);
    // Each Read goes on at the column where the last one stopped, so the sockets follow the eight
    // fields above.
    for (int& socket : u.sockets) row.Read(socket);
  }
  return units;
}

void Store(Database& db, RoleId role, const Unit& u) {
  // Naming exactly five sockets stops the build if kSockets changes without the table and this
  // statement.
  const auto& [first, second, third, fourth, fifth] = u.sockets;
  // Without a column list the values must follow the order of CREATE TABLE. REPLACE adds the row
  // or overwrites the one with the same role and id.
  db.Run("REPLACE INTO units VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {role, u.id, u.item, u.hero, u.used, u.intensify, u.roll, u.location, u.amount, first, second, third,
          fourth, fifth});
}

std::vector<Task> LoadTasks(Database& db, RoleId id) {
  std::vector<Task> tasks;
  for (Record& row : db.Select(
           "SELECT task, entity, progress, done, done_at FROM tasks WHERE role = ? ORDER BY task", {id})) {
    Task& t = tasks.emplace_back();
    row.Read(t.task, t.entity, t.progress, t.done, t.done_at);
  }
  return tasks;
}

// The key is role and task, so accepting a repeatable task again overwrites its row instead of
// adding a second.
void Store(Database& db, RoleId role, const Task& t) {
  db.Run("REPLACE INTO tasks VALUES (?, ?, ?, ?, ?, ?)",
         {role, t.task, t.entity, t.progress, t.done, t.done_at});
}

std::vector<Timer> LoadTimers(Database& db, RoleId id) {
  std::vector<Timer> timers;
  for (Record& row : db.Select("SELECT id, kind, due FROM timers WHERE role = ? ORDER BY id", {id})) {
    Timer& t = timers.emplace_back();
    row.Read(t.id, t.kind, t.due);
  }
  return timers;
}

void Store(Database& db, RoleId role, const Timer& t) {
  db.Run("REPLACE INTO timers VALUES (?, ?, ?, ?)", {role, t.id, t.kind, t.due});
}

// Touches only the rows that differ, so that a purchase costs the same however full the bag is.
template <class Entry>
void SaveList(Database& db, RoleId role, const std::vector<Entry>& list, const std::vector<Entry>& stored,
              int Entry::*key, Sql erase) {
  // Holds the stored entries not yet met in the new list. With 1, 2 and 3 stored and a list of 1,
  // a changed 2 and a new 4, entry 1 is skipped, 2 and 4 are written, and 3 stays behind to be
  // deleted.
  std::map<int, const Entry*> left_over;
  for (const Entry& entry : stored) left_over.emplace(entry.*key, &entry);
  for (const Entry& entry : list) {
    // Taking the entry out is what marks it as kept. An empty handle means that the key is new.
    const auto before = left_over.extract(entry.*key);
    if (!before || *before.mapped() != entry) Store(db, role, entry);
  }
  // `erase` must take the role first and the entry's key second.
  for (const auto& [id, entry] : left_over) db.Run(erase, {role, id});
}

}  // namespace

RoleId FindRole(Database& db, int server, const std::string& name) {
  // The table's UNIQUE (server, name) allows one match at most.
  return db.Number("SELECT id FROM roles WHERE server = ? AND name = ?", {server, name});
}

Role LoadRole(Database& db, RoleId id) {
  return {LoadProfile(db, id), LoadUnits(db, id), LoadTasks(db, id), LoadTimers(db, id)};
}

void SaveRole(Database& db, const Role& role, const Role& stored) {
  // The casts limit the comparison to the profile. Comparing whole roles would rewrite this row
  // whenever a list changed.
  if (static_cast<const Profile&>(role) != static_cast<const Profile&>(stored)) SaveProfile(db, role);
  SaveList(db, role.id, role.units, stored.units, &Unit::id, "DELETE FROM units WHERE role = ? AND id = ?");
  SaveList(db, role.id, role.tasks, stored.tasks, &Task::task,
           "DELETE FROM tasks WHERE role = ? AND task = ?");
  SaveList(db, role.id, role.timers, stored.timers, &Timer::id,
           "DELETE FROM timers WHERE role = ? AND id = ?");
}

}  // namespace realm
