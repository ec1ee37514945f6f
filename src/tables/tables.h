#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tables {

// Each is the file `<name>.json` of the data folder: a JSON array of rows.
enum class Name {
  Item,
  Attribute,
  Shop,
  BattleScene,
  CopyScene,
  Scene,
  BattleArray,
  Timer,
  Reward,
  FlipHero,
  SignIn,
  Task,
  Event,
  Receive,
  NPC,
  Synthesis,
  BattleEffect,
  StrengthenExpense,  // ID, Type, Level, Expense
  Level,              // ID (the player level), Exp (needed to leave it), MaxPhysical
};

// The name of the table's file, without extension.
std::string_view ToString(Name name);

// A file that cannot be read as a table. The text names it.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Row {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Cells = std::vector<std::pair<std::string, Value>>;

  Row(Cells cells, std::string json);

  // A missing column reads as 0 or as the empty text.
  int Int(std::string_view column) const;
  std::string_view Text(std::string_view column) const;
  const Value* Find(std::string_view column) const;
  const Cells& All() const { return cells_; }
  // The row as a JSON object.
  const std::string& Json() const { return json_; }

 private:
  Cells cells_;
  std::string json_;
};

using Rows = std::span<const Row* const>;

// Rows in file order, indexed by every whole-number column.
class Table {
 public:
  Table(std::string id_column, std::vector<Row> rows);
  Table(Table&&) noexcept;
  ~Table();

  // The first row with that id, or null.
  const Row* Find(std::int64_t id) const;
  Rows Where(std::string_view column, std::int64_t value) const;
  std::vector<const Row*> Where(std::string_view column, std::int64_t value, std::string_view other_column,
                                std::int64_t other_value) const;
  Rows All() const;
  const std::string& IdColumn() const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

class Tables {
 public:
  // A file in `replacements` takes the place of the one in `folder`. Throws LoadError.
  explicit Tables(const std::filesystem::path& folder, const std::filesystem::path& replacements = {});

  const Table& operator[](Name name) const;

  // The id of the `Shop` row (the cost) and of the `Attribute` row (the bonus) for a type and a level.
  std::optional<int> StrengthenExpense(int type, int level) const;

 private:
  std::vector<Table> tables_;
};

}  // namespace tables
