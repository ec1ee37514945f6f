#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cache.h"
#include "sheet.h"

namespace art {

struct Frame {
  const Drawing* drawing = nullptr;
  std::filesystem::path png;
};

struct Atlas {
  std::filesystem::path png;
  std::string plist;
};

// Throws std::runtime_error when the frames do not fit the largest texture we allow.
Atlas PackAtlas(const std::string& name, const std::vector<Frame>& frames, const Cache& cache);

}  // namespace art
