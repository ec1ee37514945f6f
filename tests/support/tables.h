#pragma once

#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "playtest/driver.h"
#include "playtest/temp_folder.h"

namespace test {

// Small tables in place of the shipped ones, each given as its name and a JSON array of rows.
class Tables {
 public:
  Tables(std::initializer_list<std::pair<std::string, std::string_view>> tables) {
    for (const auto& [name, rows] : tables) std::ofstream(folder_.Path() / (name + ".json")) << rows;
  }

  playtest::Options Options() const { return {.tables = folder_.Path()}; }

 private:
  playtest::TempFolder folder_;
};

}  // namespace test
