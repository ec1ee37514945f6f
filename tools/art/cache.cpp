/*
 * Reads and writes whole files, throwing when that fails, and keeps build results in a folder
 * under names derived from their inputs. An entry that exists is returned as it is, so equal
 * inputs must always stand for equal results.
 */
#include "cache.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace art {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  // Flushed before the test, since an error on closing would go unnoticed in the destructor.
  if (!(out << content << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

Cache::Cache(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

fs::path Cache::Get(std::string_view inputs, const std::function<void(const fs::path&)>& make) const {
  fs::path entry =
      folder_ / fmt::format("{:016x}-{:x}", std::hash<std::string_view>{}(inputs), inputs.size());
  if (!fs::exists(entry)) {
    // Renamed into place, so that an interrupted or concurrent build never sees half a file.
    const fs::path draft = fmt::format("{}.{}", entry.string(), gettid());
    // If this throws, the rename is never reached and the entry stays missing, so the next run
    // makes it again.
    make(draft);
    fs::rename(draft, entry);
  }
  return entry;
}

}  // namespace art
