/*
 * Finds files in the search folders and hands out textures, atlases and frames that are read on
 * first use and then kept. A picture is looked up in the frame cache, then among the files already
 * cut as whole pictures, then in the folders. The frame cache only points into the kept atlases,
 * so these must live as long as it does.
 */
#include "engine/assets.h"

#include <fmt/core.h>

#include "engine/error.h"

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

// Affects later lookups only: what has been read under a name stays as it is.
void Assets::SetFirstFolder(fs::path folder) { first_folder_ = std::move(folder); }

std::optional<fs::path> Assets::Locate(std::string_view file) const {
  const auto holds = [file](const fs::path& folder) {
    // With an error code the check does not throw for a folder that cannot be read; it counts as
    // not holding the file.
    std::error_code unreadable;
    return fs::is_regular_file(folder / file, unreadable);
  };
  if (!first_folder_.empty() && holds(first_folder_)) return first_folder_ / file;
  for (const fs::path& folder : folders_) {
    if (holds(folder)) return folder / file;
  }
  return std::nullopt;
}

const Texture& Assets::GetTexture(std::string_view png) {
  return ReadOnce<Texture>(png, [&] {
    const auto path = Locate(png);
    if (!path) throw Error(fmt::format("{}: no such file", png));
    return ReadTexture(*path);
  });
}

const Atlas& Assets::GetAtlas(std::string_view plist) {
  return ReadOnce<Atlas>(plist, [&] { return ReadAtlas(*this, plist); });
}

void Assets::AddAtlas(std::string_view plist) {
  // When two atlases share a frame name, the one added first keeps it.
  for (const auto& [name, frame] : GetAtlas(plist)) frame_cache_.try_emplace(name, &frame);
}

const Frame* Assets::CachedFrame(std::string_view name) const {
  const auto* frame = FindIn(frame_cache_, name);
  return frame != nullptr ? *frame : nullptr;
}

const Frame* Assets::FindPicture(std::string_view name) {
  if (const Frame* frame = CachedFrame(name)) return frame;
  if (const Frame* frame = FindIn(picture_files_, name)) return frame;
  if (!Locate(name)) return nullptr;
  const Texture& texture = GetTexture(name);
  const Rect whole{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  return &picture_files_.emplace(name, CutFrame(std::string(name), texture, whole)).first->second;
}

const Frame* Assets::Picture(std::string_view name) {
  if (name.empty()) return nullptr;
  if (const Frame* frame = FindPicture(name)) return frame;
  throw Error(fmt::format("unknown picture \"{}\"", name));
}

}  // namespace engine
