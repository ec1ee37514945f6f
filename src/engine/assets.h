#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

// Finds resources in the search folders, and keeps what has been read from them.
class Assets {
 public:
  explicit Assets(std::vector<std::filesystem::path> folders);

  // Searched before the others, in place of an earlier first folder.
  void SetFirstFolder(std::filesystem::path folder);
  std::optional<std::filesystem::path> Locate(std::string_view file) const;

  // Adds the frames of a .plist atlas to the frame cache. Once is enough; more does nothing.
  void AddAtlas(std::string_view plist);
  // Null when the frame cache lacks it.
  const Frame* CachedFrame(std::string_view name) const;
  // A frame of the cache, or else the PNG file of that path. Null when it is neither.
  const Frame* FindPicture(std::string_view name);
};

}  // namespace engine
