#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/atlas.h"
#include "engine/draw_list.h"
#include "engine/string_map.h"

namespace engine {

// Finds resources in the search folders, and keeps what has been read from them.
class Assets {
 public:
  explicit Assets(std::vector<std::filesystem::path> folders);

  // Searched before the others, in place of an earlier first folder.
  void SetFirstFolder(std::filesystem::path folder);
  std::optional<std::filesystem::path> Locate(std::string_view file) const;
  const Texture& GetTexture(std::string_view png);

  // Adds the frames of a .plist atlas to the frame cache. Once is enough; more does nothing.
  void AddAtlas(std::string_view plist);
  // Null when the frame cache lacks it.
  const Frame* CachedFrame(std::string_view name) const;
  // A frame of the cache, or else the PNG file of that path. Null when it is neither.
  const Frame* FindPicture(std::string_view name);
  // The same, but one that does not exist is an Error. Null for an empty name.
  const Frame* Picture(std::string_view name);
  // An atlas whose frames stay out of the frame cache.
  const Atlas& GetAtlas(std::string_view plist);

  // What `read` gave when it was first asked for under that name. A failure is not remembered.
  template <class T, class Read>
  const T& ReadOnce(std::string_view name, Read read) {
    auto& kept = kept_[typeid(T)];
    auto found = kept.find(name);
    if (found == kept.end()) found = kept.emplace(name, std::make_shared<T>(read())).first;
    return *static_cast<const T*>(found->second.get());
  }

 private:
  std::filesystem::path first_folder_;
  std::vector<std::filesystem::path> folders_;
  std::unordered_map<std::type_index, StringMap<std::shared_ptr<const void>>> kept_;
  StringMap<const Frame*> frame_cache_;
  StringMap<Frame> picture_files_;
};

}  // namespace engine
