#pragma once

#include <filesystem>
#include <memory>

#include "native/storage.h"

namespace local {

// Neither throws, and both make the folder when they first save. What cannot be saved is still remembered
// until the game ends.

// A damaged file reads as empty, and the next save replaces it.
std::unique_ptr<native::Storage> OpenSettings(const std::filesystem::path& profile_folder);
// In the desktop keyring where one answers, otherwise in a sealed file.
std::unique_ptr<native::Storage> OpenCredentials(const std::filesystem::path& profile_folder,
                                                 bool use_keyring);

}  // namespace local
