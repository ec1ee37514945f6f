#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/tables.h"

namespace tables::schema {

// What a cell may hold.
struct Number {
  std::int64_t min = 0;
  std::int64_t max = std::numeric_limits<int>::max();
};
struct Text {};
struct Reference {
  Name table;
  std::string_view column;
  bool zero_is_none = false;
};
struct Frame {};
struct Picture {
  std::string_view folder;
};
struct Skeleton {};

using Content = std::variant<Number, Text, Reference, Frame, Picture, Skeleton>;

// Holds for the rows whose `column` lies from `min` to `max`.
struct Condition {
  std::string_view column;
  int min;
  int max = min;
};

// A column may have several rules; each one whose condition holds must be met.
struct Rule {
  std::string_view column;
  Content content = Number{};
  std::optional<Condition> when;
  bool required = true;
};

struct TableRules {
  Name table;
  std::vector<Rule> rules;
};

// Every table with every column that it may have.
std::span<const TableRules> All();

}  // namespace tables::schema
