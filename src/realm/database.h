#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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
    Other,
  };

  explicit StorageError(const std::string& what, Cause why = Cause::Other)
      : std::runtime_error(what), cause(why) {}

  Cause cause;
};

// What a failed system call on the file tells of its cause, by its errno.
StorageError::Cause CauseOfSystemError(int error);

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
class Database {
 public:
  using Parameters = std::initializer_list<Value>;

  explicit Database(const std::filesystem::path& file);
  ~Database();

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

 private:
  friend class Transaction;
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

// Rolls back unless it was committed.
class Transaction {
 public:
  enum class Mode { Read, Write };

  Transaction(Database& database, Mode mode);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace realm
