/*
 * Loads the game's JSON tables into memory and answers lookups by column value. The Tables
 * constructor walks kSources, reads each file into rows and wraps them in a Table, which indexes
 * them once; afterwards nothing changes. Lookups hand out pointers and spans into that storage, so
 * they last as long as the Table data does. Any problem while reading ends the load with a
 * LoadError.
 */
#include "tables/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace tables {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The id column is stored per table because the files spell it both "ID" and "Id", and lookups
// match the exact name.
struct Source {
  std::string_view file;
  std::string_view id_column;
};

// In the order of Name.
constexpr auto kSources = std::to_array<Source>({
    {"Item", "ID"},        {"Attribute", "ID"},    {"Shop", "Id"},
    {"BattleScene", "ID"}, {"CopyScene", "ID"},    {"Scene", "ID"},
    {"BattleArray", "ID"}, {"Timer", "ID"},        {"Reward", "ID"},
    {"FlipHero", "ID"},    {"SignIn", "Id"},       {"Task", "Id"},
    {"Event", "Id"},       {"Receive", "Id"},      {"NPC", "ID"},
    {"Synthesis", "ID"},   {"BattleEffect", "ID"}, {"StrengthenExpense", "ID"},
    {"Level", "ID"},
});
// Level must stay the last Name: its value 18 plus one gives the 19 sources. Only the count is
// compared, so the order has to be kept by hand.
static_assert(kSources.size() == static_cast<std::size_t>(Name::Level) + 1);

// A missing column gives a null pointer, which get_if turns into null, so the answer is false. A
// cell stored as 3.0 does not match 3.
bool Holds(const Row& row, std::string_view column, std::int64_t value) {
  const auto* number = std::get_if<std::int64_t>(row.Find(column));
  return number != nullptr && *number == value;
}

// The type follows the way the number is written: 3 becomes an integer, 3.0 a double, which
// Row::Int reads as 0 and the index skips.
std::optional<Row::Value> ToValue(const Json& cell) {
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_number_float()) return cell.get<double>();
  if (cell.is_number_integer()) return cell.get<std::int64_t>();
  return std::nullopt;
}

Json ReadArray(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw LoadError(fmt::format("{}: cannot be opened", file.string()));
  Json json;
  try {
    json = Json::parse(stream);
  } catch (const std::exception& error) {
    // Parser errors do not know the file, so they are rethrown with its name. An empty file ends
    // here as well.
    throw LoadError(fmt::format("{}: {}", file.string(), error.what()));
  }
  if (!json.is_array()) throw LoadError(fmt::format("{}: is not a list of rows", file.string()));
  return json;
}

std::vector<Row> ReadRows(const fs::path& file) {
  std::vector<Row> rows;
  for (const Json& object : ReadArray(file)) {
    const auto fail = [&](std::string_view problem) {
      // Finished rows are already in the list, so size plus one is the row at hand, counting from
      // 1.
      return LoadError(fmt::format("{}: row {}: {}", file.string(), rows.size() + 1, problem));
    };
    if (!object.is_object()) throw fail("is not an object");
    Row::Cells cells;
    for (const auto& [column, cell] : object.items()) {
      if (cell.is_structured()) throw fail(column + " is neither a number nor a text");
      // A null or a truth value reads as a missing cell, which validation reports where it matters.
      if (auto value = ToValue(cell)) cells.emplace_back(column, std::move(*value));
    }
    // The stored JSON comes from the whole object, so it still shows null and truth values that
    // the cells leave out.
    rows.emplace_back(std::move(cells), object.dump());
  }
  return rows;
}

}  // namespace

std::string_view ToString(Name name) { return kSources.at(static_cast<std::size_t>(name)).file; }

Row::Row(Cells cells, std::string json) : cells_(std::move(cells)), json_(std::move(json)) {}

int Row::Int(std::string_view column) const {
  const auto* number = std::get_if<std::int64_t>(Find(column));
  return number != nullptr ? static_cast<int>(*number) : 0;
}

// The view points into the row and must not outlive it.
std::string_view Row::Text(std::string_view column) const {
  const auto* text = std::get_if<std::string>(Find(column));
  return text != nullptr ? std::string_view{*text} : std::string_view{};
}

const Row::Value* Row::Find(std::string_view column) const {
  const auto cell = std::ranges::find(cells_, column, &Cells::value_type::first);
  return cell != cells_.end() ? &cell->second : nullptr;
}

// The pointers in `all` and `indexes` lead into `rows`, so that vector must not grow or be
// replaced once they are set.
struct Table::Data {
  using Index = std::unordered_map<std::int64_t, std::vector<const Row*>>;

  std::string id_column;
  std::vector<Row> rows;
  std::vector<const Row*> all;
  std::map<std::string, Index, std::less<>> indexes;
};

// Moves the rows to their final place first and takes their addresses after that. A row with ID 7,
// Type 3 and a name is entered under ID 7 and Type 3; the name is not indexed. Rows are added in
// file order, so the front of a result is the earliest.
Table::Table(std::string id_column, std::vector<Row> rows)
    : data_(std::make_unique<Data>(Data{std::move(id_column), std::move(rows)})) {
  for (const Row& row : data_->rows) {
    data_->all.push_back(&row);
    for (const auto& [column, value] : row.All()) {
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        data_->indexes[column][*number].push_back(&row);
      }
    }
  }
}

// Moves just the owning pointer, so row addresses survive when the vector in Tables grows. It is
// defaulted here, like the destructor, because Data is complete only in this file.
Table::Table(Table&&) noexcept = default;
Table::~Table() = default;

const Row* Table::Find(std::int64_t id) const {
  const Rows rows = Where(data_->id_column, id);
  return rows.empty() ? nullptr : rows.front();
}

// A column without whole numbers and a value that no row has both give an empty span.
Rows Table::Where(std::string_view column, std::int64_t value) const {
  const auto index = data_->indexes.find(column);
  if (index == data_->indexes.end()) return {};
  const auto rows = index->second.find(value);
  return rows != index->second.end() ? Rows(rows->second) : Rows();
}

// The index finds the rows for the first pair, and the second is then tested row by row. The
// result is a new list of pointers to the same rows.
std::vector<const Row*> Table::Where(std::string_view column, std::int64_t value,
                                     std::string_view other_column, std::int64_t other_value) const {
  std::vector<const Row*> rows;
  std::ranges::copy_if(Where(column, value), std::back_inserter(rows),
                       [&](const Row* row) { return Holds(*row, other_column, other_value); });
  return rows;
}

Rows Table::All() const { return data_->all; }

const std::string& Table::IdColumn() const { return data_->id_column; }

Tables::Tables(const fs::path& folder, const fs::path& replacements) {
  for (const Source& source : kSources) {
    const std::string file = fmt::format("{}.json", source.file);
    std::error_code unreadable;
    // Without the empty check, the bare file name would be looked up in the working directory. An
    // error during the test counts as "not there", and the file in `folder` is used.
    const bool replaced = !replacements.empty() && fs::exists(replacements / file, unreadable);
    // A replacement is taken whole, not merged row by row, and if it cannot be read the load fails
    // without falling back. Appending in kSources order makes the position equal to the Name.
    tables_.emplace_back(std::string(source.id_column), ReadRows((replaced ? replacements : folder) / file));
  }
}

const Table& Tables::operator[](Name name) const { return tables_.at(static_cast<std::size_t>(name)); }

// For type 2 and level 5 it takes the first row that has both. No such row gives an empty result,
// while a row that lacks Expense gives 0.
std::optional<int> Tables::StrengthenExpense(int type, int level) const {
  const auto rows = (*this)[Name::StrengthenExpense].Where("Level", level, "Type", type);
  if (rows.empty()) return std::nullopt;
  return rows.front()->Int("Expense");
}

}  // namespace tables
