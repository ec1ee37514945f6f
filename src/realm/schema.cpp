/*
 * Decides whether a file can serve as a save and builds the tables in a new one. Inspect refuses
 * newer, foreign and damaged files before the journal mode or any table is touched. An empty file
 * then gets its schema and first rows in a single transaction, so it ends up with all of them or
 * none. Both the version and the application id live in the file's header and are set by the same
 * script as the tables.
 */
#include "realm/schema.h"

#include <filesystem>

#include "realm/database.h"
#include "realm/log.h"

namespace realm {
namespace {

// As the last lines of the schema set them.
constexpr int kApplicationId = 0x4B53524E;  // "KSRN"
// Must change together with user_version in the schema. A file that has tables and a lower version
// is refused as foreign, since no step here upgrades it.
constexpr int kVersion = 1;

// Role.cpp stores units, tasks and timers by position, so their columns must keep this order.
// STRICT makes SQLite refuse values of the wrong type. UNIQUE (account, server) still allows many
// residents on a server, because SQLite treats nulls as distinct. The keys that begin with the
// role keep one role's rows together in the tables without a rowid.
constexpr Sql kSchema = R"(
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY,
  name_digest TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  logins INTEGER NOT NULL DEFAULT 0
) STRICT;

CREATE TABLE roles (
  id INTEGER PRIMARY KEY,
  account INTEGER REFERENCES accounts,  -- null for a resident
  server INTEGER NOT NULL,
  name TEXT NOT NULL,
  starter INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL DEFAULT 0 CHECK (gold >= 0),
  diamonds INTEGER NOT NULL DEFAULT 0 CHECK (diamonds >= 0),
  stamina INTEGER NOT NULL DEFAULT 0 CHECK (stamina >= 0),
  recharged INTEGER NOT NULL DEFAULT 0,
  formation INTEGER NOT NULL DEFAULT 0,
  stage INTEGER NOT NULL DEFAULT 0,
  cleared INTEGER NOT NULL DEFAULT 0,
  map INTEGER NOT NULL DEFAULT 0,
  guide_steps INTEGER NOT NULL DEFAULT 0,
  sign_in_start INTEGER NOT NULL DEFAULT 0,
  sign_in_days INTEGER NOT NULL DEFAULT 0,
  capture INTEGER NOT NULL DEFAULT 0,
  last_id INTEGER NOT NULL DEFAULT 0,
  UNIQUE (account, server),
  UNIQUE (server, name)
) STRICT;

CREATE TABLE units (
  role INTEGER REFERENCES roles,
  id INTEGER,
  item INTEGER NOT NULL,
  hero INTEGER NOT NULL,
  used INTEGER NOT NULL,
  intensify INTEGER NOT NULL,
  roll INTEGER NOT NULL,
  location INTEGER NOT NULL,
  amount INTEGER NOT NULL CHECK (amount > 0),
  socket1 INTEGER NOT NULL,
  socket2 INTEGER NOT NULL,
  socket3 INTEGER NOT NULL,
  socket4 INTEGER NOT NULL,
  socket5 INTEGER NOT NULL,
  PRIMARY KEY (role, id)
) STRICT, WITHOUT ROWID;

CREATE TABLE tasks (
  role INTEGER REFERENCES roles,
  task INTEGER,
  entity INTEGER NOT NULL,
  progress INTEGER NOT NULL,
  done INTEGER NOT NULL,
  done_at INTEGER NOT NULL,
  PRIMARY KEY (role, task)
) STRICT, WITHOUT ROWID;

CREATE TABLE timers (
  role INTEGER REFERENCES roles,
  id INTEGER,
  kind INTEGER NOT NULL,
  due INTEGER NOT NULL,
  PRIMARY KEY (role, id)
) STRICT, WITHOUT ROWID;

-- `other` is on the list of `role`: as an applicant, or as a friend, and then the reverse row exists too.
CREATE TABLE contacts (
  role INTEGER REFERENCES roles,
  other INTEGER REFERENCES roles,
  friend INTEGER NOT NULL,
  PRIMARY KEY (role, other)
) STRICT, WITHOUT ROWID;

-- Who has already answered the current invitation of `role`.
CREATE TABLE helpers (
  role INTEGER REFERENCES roles,
  helper INTEGER REFERENCES roles,
  PRIMARY KEY (role, helper)
) STRICT, WITHOUT ROWID;

CREATE TABLE chat (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  channel INTEGER NOT NULL,
  sender INTEGER NOT NULL REFERENCES roles,
  receiver INTEGER REFERENCES roles,  -- null for the sender's whole server
  text TEXT NOT NULL
) STRICT;

CREATE TABLE receipts (
  token TEXT PRIMARY KEY,
  role INTEGER NOT NULL REFERENCES roles,
  reward INTEGER NOT NULL,
  honoured INTEGER NOT NULL DEFAULT 0
) STRICT;

PRAGMA application_id = 0x4B53524E;
PRAGMA user_version = 1;
)";

// Counts tables, indexes and the like, so a file of zero length and a database without any table
// are both empty.
bool IsEmpty(Database& db) { return db.Number("SELECT count(*) FROM sqlite_schema") == 0; }

// SQLite reads a journal that it cannot make sense of as empty, and then overwrites it. One that holds no
// commit whole is what a first start killed in its first commit leaves: nothing was saved.
bool HasUnreadJournal(Database& db) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(db.Journal(), missing);
  // No journal, or one without content, has nothing to lose. If tables can be seen, the database
  // was readable and the journal is no concern here.
  if (missing || size == 0 || !IsEmpty(db)) return false;
  // A whole commit that SQLite does not show is saved data, which going on would overwrite.
  if (HoldsACommit(db.Journal())) return true;
  Log().warn("{} holds no whole commit, and {} no table: a new realm", db.Journal().string(),
             db.File().string());
  return false;
}

void Inspect(Database& db) {
  // One read transaction gives all the checks the same state of the file, even if another program
  // writes meanwhile.
  const Transaction reading(db, Transaction::Mode::Read);
  const std::int64_t version = db.Number("PRAGMA user_version");
  using enum StorageError::Cause;
  // Comes before the check for a foreign file, so that a newer save is reported as newer and not
  // as foreign.
  if (version > kVersion) throw StorageError("written by a newer version of the game", Newer);
  const bool ours = version == kVersion && db.Number("PRAGMA application_id") == kApplicationId;
  // A new file has version 0 and so is not ours either; being empty is what lets it through.
  if (!ours && !IsEmpty(db)) throw StorageError("not a save of this game", Foreign);
  // A save whose every change lies in a journal that is damaged: not a new file.
  if (HasUnreadJournal(db)) throw StorageError("the journal cannot be read", Damaged);
  // The quick check does not compare an index with its table, and a damaged index hides rows from the rules.
  std::string verdict;
  // The 1 ends the check at the first problem, which is enough to refuse the file. A sound one
  // gives the single row "ok".
  db.SelectOne("PRAGMA integrity_check(1)").value().Read(verdict);
  if (verdict != "ok") throw StorageError("the file is damaged: " + verdict, Damaged);
}

}  // namespace

void PrepareSchema(Database& db, const std::function<void()>& populate) {
  Inspect(db);
  // SQLite cannot switch to WAL inside a transaction, so this stands between the one in Inspect
  // and the one below.
  db.RunScript("PRAGMA journal_mode = WAL");
  db.Adopt();
  // A save that passed the inspection already has its tables, and `populate` must not run on it
  // again.
  if (!IsEmpty(db)) return;

  Transaction transaction(db, Transaction::Mode::Write);
  db.RunScript(kSchema);
  // Runs after the tables exist and before the commit. If it throws, the commit is never reached.
  populate();
  // A start killed before this point leaves a file without tables, and the next start builds them
  // afresh.
  transaction.Commit();
}

}  // namespace realm
