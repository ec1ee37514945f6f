#include "realm/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "realm/log.h"

namespace realm {
namespace {

using Cause = StorageError::Cause;

constexpr int kLockTimeoutMs = 2000;
constexpr int kLongJournal = 1000;  // pages, as SQLite's own default

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, const char* suffix) { return fs::path(file) += suffix; }

// SQLite cannot tell a folder where a file belongs from a file that it may not write.
void RefuseFoldersInTheWay(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path place = WithSuffix(file, suffix);
    std::error_code unknown;
    if (fs::is_directory(place, unknown)) {
      throw StorageError(place.string() + " is a folder", Cause::Folder, place);
    }
  }
}

std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(file, missing);
  return missing ? 0 : size;
}

// SQLite deletes a journal that has no main file, and all that it held with it.
void RefuseAnOrphanedJournal(const fs::path& file) {
  if (SizeOf(file) == 0 && HoldsACommit(WithSuffix(file, "-wal"))) {
    throw StorageError("a journal without its file", Cause::Damaged);
  }
}

std::uint32_t BigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

Cause CauseOf(const SQLite::Exception& error, int system_error) {
  if (error.getExtendedErrorCode() == SQLITE_READONLY_DIRECTORY) return Cause::Unwritable;
  // SQLite forgets the system's reason by the time it reports this, and a full disk is the common one.
  if (error.getExtendedErrorCode() == SQLITE_IOERR_WRITE) return Cause::WriteFailed;
  switch (error.getErrorCode() & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Cause::Damaged;
    case SQLITE_READONLY:
      return Cause::ReadOnly;
    case SQLITE_FULL:
      return Cause::Full;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Cause::Busy;
    default:
      return CauseOfSystemError(system_error);
  }
}

decltype(auto) Guarded(SQLite::Database& file, auto operation) {
  try {
    return operation();
  } catch (const SQLite::Exception& error) {
    throw StorageError(error.what(), CauseOf(error, sqlite3_system_errno(file.getHandle())));
  }
}

// SQLite makes the file readable by everyone, and its -wal and -shm files take the mode of the file.
void CreatePrivately(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor >= 0) {
    close(descriptor);
  } else if (const int error = errno; error != EEXIST) {
    throw StorageError(file.string() + ": " + std::strerror(error), CauseOfSystemError(error));
  }
}

void Bind(SQLite::Statement& statement, Database::Parameters parameters) {
  int index = 0;
  for (const Value& value : parameters) {
    ++index;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      statement.bind(index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      statement.bind(index, *text);
    } else {
      statement.bind(index);
    }
  }
}

Record CurrentRow(const SQLite::Statement& statement) {
  std::vector<Value> cells(statement.getColumnCount());
  for (int index = 0; Value & cell : cells) {
    const SQLite::Column column = statement.getColumn(index++);
    if (column.isInteger()) cell = column.getInt64();
    if (column.isText()) cell = column.getString();
  }
  return Record(std::move(cells));
}

// A statement left half-way would keep its lock on the file.
struct ResetOnExit {
  SQLite::Statement& statement;
  ~ResetOnExit() { statement.tryReset(); }
};

}  // namespace

Cause CauseOfSystemError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Cause::Full;
    case EACCES:
    case EPERM:
    case EROFS:
      return Cause::Unwritable;
    default:
      return Cause::Other;
  }
}

// The journal's header, then frames of a header and a page, the last frame of a commit with the size of the
// file after it. Their checksums are SQLite's to judge: a commit that fails them is damage, not a new file.
bool HoldsACommit(const fs::path& journal) {
  constexpr std::uintmax_t kHeader = 32;
  constexpr std::uintmax_t kFrameHeader = 24;
  const std::uintmax_t size = SizeOf(journal);
  if (size < kHeader) return false;
  std::ifstream in(journal, std::ios::binary);
  std::array<unsigned char, kHeader> bytes{};
  const auto read = [&](std::uintmax_t at, std::uintmax_t count) {
    in.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count)));
  };
  if (!read(0, kHeader)) return true;
  const std::uint32_t page = BigEndian(&bytes[8]);
  if (page < 512 || page > 65536 || (page & (page - 1)) != 0) return true;
  for (std::uintmax_t frame = kHeader; frame + kFrameHeader + page <= size; frame += kFrameHeader + page) {
    if (!read(frame, kFrameHeader) || BigEndian(&bytes[4]) != 0) return true;
  }
  return false;
}

void Record::Next(std::int64_t& field) {
  const auto* number = std::get_if<std::int64_t>(&cells_.at(next_++));
  field = number ? *number : 0;
}

void Record::Next(int& field) {
  std::int64_t number = 0;
  Next(number);
  field = static_cast<int>(number);
}

void Record::Next(bool& field) {
  std::int64_t number = 0;
  Next(number);
  field = number != 0;
}

void Record::Next(std::string& field) {
  auto* text = std::get_if<std::string>(&cells_.at(next_++));
  field = text ? std::move(*text) : std::string();
}

struct Database::Connection {
  Connection(const std::filesystem::path& path, int& journal_pages)
      : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kLockTimeoutMs) {
    sqlite3* handle = file.getHandle();
    // Otherwise the last connection to close copies the journal into the file and deletes it, refused or not.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // In place of SQLite's own copy at a commit that makes the journal long, which makes no room first.
    sqlite3_wal_hook(
        handle,
        [](void* pages, sqlite3*, const char*, int logged) {
          *static_cast<int*>(pages) = logged;
          return SQLITE_OK;
        },
        &journal_pages);
  }

  bool ReadOnly() { return sqlite3_db_readonly(file.getHandle(), "main") == 1; }

  SQLite::Database file;
  std::unordered_map<const char*, SQLite::Statement> prepared;
};

Database::Database(const std::filesystem::path& file) : file_(file) {
  RefuseFoldersInTheWay(file);
  RefuseAnOrphanedJournal(file);
  CreatePrivately(file);
  try {
    connection_ = std::make_unique<Connection>(file, journal_pages_);
  } catch (const SQLite::Exception& error) {
    throw StorageError(error.what(), Cause::Unwritable);
  }
  // SQLite falls back to reading alone, and then every request would fail.
  if (connection_->ReadOnly()) throw StorageError("the file is read-only", Cause::ReadOnly);
}

Database::~Database() {
  // The last connection to close copies the journal too, but without first making room for all of it.
  if (adopted_ && !Settle()) {
    sqlite3_db_config(connection_->file.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

void Database::Adopt() {
  adopted_ = true;
  unsettled_ = true;  // an earlier version left every change in the journal
  TakeCharge();
}

std::optional<Database::FileId> Database::IdOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

void Database::TakeCharge() {
  RunScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  sqlite3* handle = connection_->file.getHandle();
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // So that SQLite makes room in the file when asked to, a page at a time. Reading opens the journal too.
  int chunk = static_cast<int>(Number("PRAGMA page_size"));
  sqlite3_file_control(handle, "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
  journal_ = IdOf(Journal());
}

void Database::KeepToTheJournal() {
  if (!adopted_) return;
  const std::optional<FileId> journal = IdOf(Journal());
  if (!journal_) journal_ = journal;  // a new file has its first only after its first commit
  if (!journal_ || journal == journal_) return;
  // Another connection begins a journal anew only once the old one is wholly in the main file. Until then
  // this one's commits lie only in the journal that it holds, and are copied first.
  if (SizeOf(Journal()) == 0 && !Copy()) return;
  Log().warn("the journal of {} was deleted or replaced while the game ran", file_.string());
  try {
    auto fresh = std::make_unique<Connection>(file_, journal_pages_);
    sqlite3_db_config(connection_->file.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_ = std::move(fresh);
    TakeCharge();
  } catch (const std::exception& error) {
    Log().warn("cannot open {} again: {}", file_.string(), error.what());
  }
}

bool Database::Settle() {
  KeepToTheJournal();
  return Copy();
}

bool Database::Copy() {
  if (!adopted_) return false;
  sqlite3* handle = connection_->file.getHandle();
  const auto failed = [&](const std::string& why) {
    // Once, rather than at every poll while the disk is full.
    if (!settle_failed_) Log().warn("cannot copy the journal into {}: {}", file_.string(), why);
    settle_failed_ = true;
    return false;
  };
  try {
    // Another window's commits are as much the save as this one's, and it may be gone before it copies them.
    if (const std::int64_t revision = ForeignRevision(); revision != revision_) {
      revision_ = revision;
      unsettled_ = true;
    }
    if (!unsettled_) return true;
    // A copy that runs out of room half-way leaves the main file a mixture of two saves.
    sqlite3_int64 size = Number("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    if (const int status = sqlite3_file_control(handle, "main", SQLITE_FCNTL_SIZE_HINT, &size);
        status != SQLITE_OK) {
      return failed(fmt::format("no room for {} bytes: {}", size, sqlite3_errstr(status)));
    }
  } catch (const StorageError& error) {
    return failed(error.what());
  }
  int logged = 0;
  int copied = 0;
  const int status = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
  // Another window is copying at this moment; the next call looks again.
  if (status == SQLITE_BUSY) return false;
  if (status != SQLITE_OK) return failed(sqlite3_errstr(status));
  settle_failed_ = false;
  unsettled_ = logged != copied;
  return !unsettled_;
}

void Database::RunScript(Sql statements) {
  Guarded(connection_->file, [&] { return connection_->file.exec(statements.text); });
}

int Database::Run(Sql sql, Parameters parameters) {
  Select(sql, parameters);
  return connection_->file.getChanges();
}

std::int64_t Database::Insert(Sql sql, Parameters parameters) {
  Select(sql, parameters);
  return connection_->file.getLastInsertRowid();
}

std::vector<Record> Database::Select(Sql sql, Parameters parameters) {
  auto& statement = Guarded(connection_->file, [&]() -> SQLite::Statement& {
    return connection_->prepared.try_emplace(sql.text, connection_->file, sql.text).first->second;
  });
  // After the failure is read: resetting rolls back, which forgets why.
  const ResetOnExit reset{statement};
  return Guarded(connection_->file, [&] {
    Bind(statement, parameters);
    std::vector<Record> rows;
    while (statement.executeStep()) rows.push_back(CurrentRow(statement));
    return rows;
  });
}

std::optional<Record> Database::SelectOne(Sql sql, Parameters parameters) {
  std::vector<Record> rows = Select(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::vector<std::int64_t> Database::Numbers(Sql sql, Parameters parameters) {
  std::vector<std::int64_t> numbers;
  for (Record& row : Select(sql, parameters)) row.Read(numbers.emplace_back());
  return numbers;
}

std::int64_t Database::Number(Sql sql, Parameters parameters) {
  std::int64_t number = 0;
  if (auto row = SelectOne(sql, parameters)) row->Read(number);
  return number;
}

Transaction::Transaction(Database& database, Mode mode) : database_(database), mode_(mode) {
  database_.KeepToTheJournal();
  database_.Run(mode == Mode::Write ? Sql("BEGIN IMMEDIATE") : Sql("BEGIN"));
}

Transaction::~Transaction() {
  // After some failures SQLite has rolled back by itself, so this one's result means nothing.
  if (!committed_) database_.connection_->file.tryExec("ROLLBACK");
}

void Transaction::Commit() {
  database_.Run("COMMIT");
  committed_ = true;
  if (mode_ != Mode::Write) return;
  database_.unsettled_ = true;
  // A journal that grows without end slows every commit, as when nothing polls.
  if (database_.journal_pages_ >= kLongJournal) database_.Settle();
}

}  // namespace realm
