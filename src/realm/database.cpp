#include "realm/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <unordered_map>

namespace realm {
namespace {

constexpr int kLockTimeoutMs = 2000;

auto Guarded(auto operation) {
  try {
    return operation();
  } catch (const SQLite::Exception& error) {
    throw StorageError(error.what());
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
  explicit Connection(const std::filesystem::path& path)
      : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kLockTimeoutMs) {}

  SQLite::Database file;
  std::unordered_map<const char*, SQLite::Statement> prepared;
};

Database::Database(const std::filesystem::path& file)
    : connection_(Guarded([&] { return std::make_unique<Connection>(file); })) {}

Database::~Database() = default;

void Database::RunScript(Sql statements) {
  Guarded([&] { return connection_->file.exec(statements.text); });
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
  return Guarded([&] {
    auto& statement = connection_->prepared.try_emplace(sql.text, connection_->file, sql.text).first->second;
    const ResetOnExit reset{statement};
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

Transaction::Transaction(Database& database, Mode mode) : database_(database) {
  database_.Run(mode == Mode::Write ? Sql("BEGIN IMMEDIATE") : Sql("BEGIN"));
}

Transaction::~Transaction() {
  // After some failures SQLite has rolled back by itself, so this one's result means nothing.
  if (!committed_) database_.connection_->file.tryExec("ROLLBACK");
}

void Transaction::Commit() {
  database_.Run("COMMIT");
  committed_ = true;
}

}  // namespace realm
