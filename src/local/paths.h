#pragma once

#include <filesystem>
#include <vector>

namespace local {

// Where the build put the rasterised art, then the resources as they were written.
std::vector<std::filesystem::path> ResourceFolders();
std::filesystem::path FontFile();
// "kestrune" in the user's XDG data folder.
std::filesystem::path DefaultHome();

}  // namespace local
