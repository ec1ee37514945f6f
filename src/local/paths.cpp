#include "local/paths.h"

#include <cstdlib>

namespace local {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::vector<std::filesystem::path> ResourceFolders() { return {KESTRUNE_ART_DIR, KESTRUNE_RESOURCE_DIR}; }

std::filesystem::path FontFile() { return KESTRUNE_FONT; }

std::filesystem::path DefaultHome() {
  const std::filesystem::path data = FromEnvironment("XDG_DATA_HOME");
  return (data.is_absolute() ? data : FromEnvironment("HOME") / ".local/share") / "kestrune";
}

}  // namespace local
