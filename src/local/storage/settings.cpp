#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <utility>

#include "engine/log.h"
#include "local/storage.h"
#include "local/storage/entries.h"
#include "local/storage/private_file.h"

namespace local {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 200;

// As against busy, full or read-only, when the file may be sound and must be kept.
bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

class Settings final : public native::Storage {
 public:
  explicit Settings(fs::path file) : file_(std::move(file)) {
    try {
      if (fs::exists(file_)) entries_ = Read();
    } catch (const std::exception& error) {
      engine::log::Warning("cannot read {}: {}", file_.string(), error.what());
    }
  }

  std::string Get(std::string_view key) override {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? std::string() : entry->second;
  }

  void Set(std::string_view key, std::string_view value) override {
    // Each login sets the same few values again, and a write waits for the disk.
    if (const auto entry = entries_.find(key);
        all_saved_ && entry != entries_.end() && entry->second == value) {
      return;
    }
    const Entries change{{std::string(key), std::string(value)}};
    entries_.insert_or_assign(std::string(key), value);
    try {
      Save(change);
    } catch (const std::exception& error) {
      all_saved_ = false;
      engine::log::Warning("cannot save the setting {}: {}", key, error.what());
    }
  }

 private:
  SQLite::Database Open() const {
    CreatePrivateFile(file_);
    SQLite::Database database(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                              kBusyMilliseconds);
    // A password that an earlier installation left here must be gone from the file once it is wiped.
    database.exec("PRAGMA secure_delete = ON");
    database.exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    return database;
  }

  Entries Read() const {
    const SQLite::Database database = Open();
    SQLite::Statement rows(database, "SELECT key, value FROM settings");
    Entries entries;
    while (rows.executeStep()) entries.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getString());
    return entries;
  }

  void Write(const Entries& entries) const {
    const SQLite::Database database = Open();
    SQLite::Statement insert(database, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : entries) {
      insert.bind(1, key);
      insert.bind(2, value);
      insert.exec();
      insert.reset();
    }
  }

  void Save(const Entries& change) const {
    MakePrivateFolders(file_.parent_path());
    // An emptied or removed file opens as a new one, which must get every value of the run again.
    std::error_code missing;
    const bool is_new = fs::file_size(file_, missing) == 0 || missing;
    try {
      Write(is_new ? entries_ : change);
    } catch (const SQLite::Exception& error) {
      if (!IsDamage(error)) throw;
      fs::remove(file_);
      Write(entries_);
    }
  }

  fs::path file_;
  Entries entries_;
  bool all_saved_ = true;
};

}  // namespace

std::unique_ptr<native::Storage> OpenSettings(const fs::path& profile_folder) {
  return std::make_unique<Settings>(profile_folder / "settings.db");
}

}  // namespace local
