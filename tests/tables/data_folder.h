/*
 * Creates a folder for hand-written table files and removes it with its owner. The process id in
 * its name keeps parallel test processes apart, but two folders alive in one process need
 * different names.
 */
#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "tables/tables.h"

namespace tables {

// A temporary folder of table files.
class DataFolder {
 public:
  explicit DataFolder(std::string_view name)
      : path_(std::filesystem::temp_directory_path() / fmt::format("kestrune_{}_{}", name, getpid())) {
    std::filesystem::create_directories(path_);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(Name table) const { return path_ / fmt::format("{}.json", ToString(table)); }
  // Replaces any earlier content of that table's file.
  void Write(Name table, std::string_view json) const { std::ofstream(File(table)) << json; }

 private:
  std::filesystem::path path_;
};

}  // namespace tables
