#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace art {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view content);

// Results filed under a hash of all that went into them, which is what makes the build incremental.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder);

  // The file that holds the result for `inputs`; `make` writes it to the path it is given if it is missing.
  std::filesystem::path Get(std::string_view inputs,
                            const std::function<void(const std::filesystem::path&)>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace art
