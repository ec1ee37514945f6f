/*
 * Turns loaded tables into a list of faults by holding their cells against the schema and against
 * art names gathered from disk. ListArt fills the name sets first. Validate then goes through the
 * schema table by table, and for every row Check pairs a rule's content with the cell's value and
 * lets CellCheck's overloads judge the pair. An empty Problem means the cell is fine.
 * ValidateTable adds the table, row and id to the others, so checking goes on after a fault.
 */
#include "tables/validate.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "tables/schema.h"

namespace tables {
namespace {

namespace fs = std::filesystem;
using Problem = std::optional<std::string>;

// The atlases that are always in the frame cache, so that a row can name their frames alone.
constexpr const char* kIconAtlases[] = {"ResIcon/resicon.plist", "ResIcon/level.plist",
                                        "ResIcon/orther.plist"};

// Gives paths relative to the folder. With the error code, a folder that cannot be opened yields
// the end iterator, so the result is empty instead of an exception.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(folder));
  }
  return files;
}

// Finds what is wrong with one cell, for each kind of content.
struct CellCheck {
  const Tables& tables;
  const Art& art;

  Problem operator()(schema::Number range, std::int64_t value) const {
    if (value < range.min) return fmt::format("{} is below {}", value, range.min);
    if (value > range.max) return fmt::format("{} is above {}", value, range.max);
    return std::nullopt;
  }
  Problem operator()(schema::Reference target, std::int64_t value) const {
    // Has to come before the lookup, or a zero that stands for no reference would be reported as a
    // missing row.
    if (value == 0 && target.zero_is_none) return std::nullopt;
    if (!tables[target.table].Where(target.column, value).empty()) return std::nullopt;
    return fmt::format("no {} row with {} {}", ToString(target.table), target.column, value);
  }
  Problem operator()(schema::Text, const std::string&) const { return std::nullopt; }
  Problem operator()(schema::Frame, const std::string& stem) const {
    return Expect(art.frames, "frame", stem + ".png");
  }
  Problem operator()(schema::Picture picture, const std::string& stem) const {
    return Expect(art.pictures, "picture", fmt::format("{}/{}.png", picture.folder, stem));
  }
  Problem operator()(schema::Skeleton, const std::string& name) const {
    return Expect(art.skeletons, "skeleton", name);
  }
  // Every other pairing is a cell of the wrong type.
  template <typename Content, typename Value>
  Problem operator()(Content, const Value&) const {
    // The wording follows the content that was wanted, not the value found: a text under a Number
    // rule "is not a whole number".
    constexpr bool kNumeric =
        std::is_same_v<Content, schema::Number> || std::is_same_v<Content, schema::Reference>;
    return kNumeric ? "is not a whole number" : "is not a text";
  }

  static Problem Expect(const Art::Names& names, std::string_view kind, const std::string& name) {
    if (names.contains(name)) return std::nullopt;
    return fmt::format("no {} \"{}\"", kind, name);
  }
};

bool Applies(const schema::Rule& rule, const Row& row) {
  if (!rule.when) return true;
  const int value = row.Int(rule.when->column);
  // Both bounds belong to the range: with min 2 and max 4 the rule applies at 2, 3 and 4.
  return value >= rule.when->min && value <= rule.when->max;
}

Problem Check(const schema::Rule& rule, const Row& row, const CellCheck& check) {
  // A rule that does not apply passes even when its column is filled, so several rules can share
  // one column under different conditions.
  if (!Applies(rule, row)) return std::nullopt;
  if (const Row::Value* cell = row.Find(rule.column)) return std::visit(check, rule.content, *cell);
  return rule.required ? Problem("is missing") : std::nullopt;
}

void ValidateTable(const schema::TableRules& schema, const CellCheck& check, std::vector<Fault>& faults) {
  const Table& table = check.tables[schema.table];
  int number = 0;
  for (const Row* row : table.All()) {
    ++number;
    const int id = row->Int(table.IdColumn());
    const auto report = [&](std::string_view column, std::string problem) {
      faults.push_back({schema.table, number, id, std::string(column), std::move(problem)});
    };

    // Compared by address: the row that Find returns for the id passes, and any other row with
    // that id is reported.
    if (const Row* first = table.Find(id); first != nullptr && first != row) {
      report(table.IdColumn(), "an earlier row has this id");
    }
    for (const schema::Rule& rule : schema.rules) {
      if (Problem problem = Check(rule, *row, check)) report(rule.column, std::move(*problem));
    }
    for (const auto& [column, cell] : row->All()) {
      // Counts by name alone, so a column stays known in rows where its rule's condition does not
      // hold.
      if (std::ranges::count(schema.rules, column, &schema::Rule::column) == 0) report(column, "is unknown");
    }
  }
}

}  // namespace

Art ListArt(const fs::path& built_art, const fs::path& skeletons) {
  Art art;
  for (const char* atlas : kIconAtlases) {
    pugi::xml_document plist;
    // An atlas that is absent leaves the document empty and adds no frames.
    plist.load_file((built_art / atlas).c_str());
    // Takes the keys one dictionary below the root's, where the frame names are. The properties of
    // a frame lie a level deeper and are not selected.
    for (const auto& key : plist.select_nodes("/plist/dict/dict/key")) {
      art.frames.emplace(key.node().child_value());
    }
  }
  // Forward slashes on every platform, to match the "folder/stem.png" that CellCheck builds.
  for (const fs::path& file : FilesBelow(built_art, ".png")) art.pictures.insert(file.generic_string());
  for (fs::path& file : FilesBelow(skeletons, ".xml")) {
    // Skeleton cells carry no extension, so "fangzhang.xml" is kept as "fangzhang".
    art.skeletons.insert(file.replace_extension().generic_string());
  }
  return art;
}

std::string ToString(const Fault& fault) {
  return fmt::format("{} row {} (id {}), column {}: {}", ToString(fault.table), fault.row, fault.id,
                     fault.column, fault.problem);
}

std::vector<Fault> Validate(const Tables& tables, const Art& art) {
  std::vector<Fault> faults;
  for (const schema::TableRules& schema : schema::All()) ValidateTable(schema, {tables, art}, faults);
  return faults;
}

}  // namespace tables
