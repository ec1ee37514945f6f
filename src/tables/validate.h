#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tables/tables.h"

namespace tables {

// What a row may name outside the tables.
struct Art {
  using Names = std::set<std::string, std::less<>>;

  Names frames;     // of the icon atlases: "jinbi.png"
  Names pictures;   // by path: "Formation/zhen1.png"
  Names skeletons;  // figures and effects: "fangzhang"
};

// Lists what the folder of the built art and the folder of the skeletons hold. A missing folder holds
// nothing.
Art ListArt(const std::filesystem::path& built_art, const std::filesystem::path& skeletons);

struct Fault {
  Name table;
  int row;  // counted from 1, in file order
  int id;
  std::string column;
  std::string problem;
};

// "Item row 3 (id 175), column Property: no Attribute row with ID 9"
std::string ToString(const Fault& fault);

// Checks every cell's type and range, that ids are unique, and that whatever a cell names exists.
std::vector<Fault> Validate(const Tables& tables, const Art& art);

}  // namespace tables
