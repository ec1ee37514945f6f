#include "local/paths.h"

namespace local {

std::vector<std::filesystem::path> ResourceFolders() { return {KESTRUNE_ART_DIR, KESTRUNE_RESOURCE_DIR}; }

std::filesystem::path FontFile() { return KESTRUNE_FONT; }

}  // namespace local
