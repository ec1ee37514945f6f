#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "realm/value.h"

namespace realm {

// The disk is full, the file is read-only or damaged, or another process held it for too long.
struct StorageError : std::runtime_error {
  enum class Cause {
    Damaged,
    Newer,       // written by a later version of the game
    Foreign,     // a database, but not a save of this game
    ReadOnly,    // the file
    Unwritable,  // its folder
    Full,
    WriteFailed,  // by the disk
    Busy,
    Folder,  // where a file of the save belongs; `place` names it
    Other,
  };

  explicit StorageError(const std::string& what, Cause why = Cause::Other, std::filesystem::path where = {})
      : std::runtime_error(what), cause(why), place(std::move(where)) {}

  Cause cause;
  std::filesystem::path place;  // when it is not the file, or its folder
};

// What a failed system call on the file tells of its cause, by its errno.
StorageError::Cause CauseOfSystemError(int error);

// Whether the journal holds at least one commit whole, read or not: a start killed in the first commit leaves
// only a part of it. A journal too damaged to tell holds one.
bool HoldsACommit(const std::filesystem::path& journal);

// A statement's text. It must be a constant, so nothing a player typed can become SQL.
struct Sql {
  consteval Sql(const char* statement) : text(statement) {}
  const char* text;
};

// One row of a result, read from left to right.
class Record {
 public:
  explicit Record(std::vector<Value> cells) : cells_(std::move(cells)) {}

  void Read(auto&... fields) { (Next(fields), ...); }

 private:
  void Next(std::int64_t& field);
  void Next(int& field);
  void Next(bool& field);
  void Next(std::string& field);

  std::vector<Value> cells_;
  std::size_t next_ = 0;
};

// A durable SQLite file. Every operation throws StorageError when the file lets it down.
//
// A commit is durable in the journal. Settle then makes the main file hold it by itself, so that a lost or
// damaged journal costs only what came after. Closing leaves the journal as it is until Adopt: a file that is
// refused must be left as it was.
class Database {
 public:
  using Parameters = std::initializer_list<Value>;

  explicit Database(const std::filesystem::path& file);
  ~Database();

  const std::filesystem::path& File() const { return file_; }
  // The journal beside the file, which SQLite reads as part of it.
  std::filesystem::path Journal() const { return std::filesystem::path(file_) += "-wal"; }

  // The file is accepted: from now on the last connection to close folds the journal into it, and so does the
  // next Settle.
  void Adopt();
  // Copies what the journal holds into the main file, unless it already does, whichever connection wrote
  // it. Returns whether it now does; a connection that is still reading an older state can hold it back
  // until a later call, and so can a disk without room for all of it. Never throws: the commits are safe in
  // the journal meanwhile.
  bool Settle();

  void RunScript(Sql statements);
  // Returns how many rows changed.
  int Run(Sql sql, Parameters parameters = {});
  // Returns the id of the new row.
  std::int64_t Insert(Sql sql, Parameters parameters);
  std::vector<Record> Select(Sql sql, Parameters parameters = {});
  std::optional<Record> SelectOne(Sql sql, Parameters parameters = {});
  // The first cell of each row.
  std::vector<std::int64_t> Numbers(Sql sql, Parameters parameters = {});
  // The first cell of the first row, or 0.
  std::int64_t Number(Sql sql, Parameters parameters = {});

  // Moves on whenever another connection has committed.
  std::int64_t ForeignRevision() { return Number("PRAGMA data_version"); }
  // As the last Settle found it, which costs nothing more.
  std::int64_t SettledRevision() const { return revision_; }

 private:
  friend class Transaction;
  struct Connection;
  struct FileId {
    std::uint64_t device, inode;
    bool operator==(const FileId&) const = default;
  };

  static std::optional<FileId> IdOf(const std::filesystem::path& file);

  void TakeCharge();
  bool Copy();
  // SQLite keeps the journal open, so one deleted or replaced behind its back would take this connection's
  // commits where no other connection, nor the next start, reads them. Opens the file anew if so.
  void KeepToTheJournal();

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
  std::optional<FileId> journal_;  // the one the connection holds, once there is one
  bool adopted_ = false;
  bool unsettled_ = false;  // the journal holds commits that the main file lacks
  std::int64_t revision_ = -1;
  int journal_pages_ = 0;  // after the last commit
  bool settle_failed_ = false;
};

// Rolls back unless it was committed.
class Transaction {
 public:
  enum class Mode { Read, Write };

  Transaction(Database& database, Mode mode);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // A write is then left for Settle, unless the journal has grown long.
  void Commit();

 private:
  Database& database_;
  Mode mode_;
  bool committed_ = false;
};

}  // namespace realm
