/*
 * Checks the home folder and profile name and derives the profile's folder from them. Both checks
 * return an empty string for a good value and otherwise the complaint.
 */
#include "local/options.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace local {

// A home that is missing is made later, which a file on the way to it would forbid.
std::string CheckHome(const std::string& folder) {
  if (folder.empty()) return "must name a folder";
  std::error_code unknown;
  // Climbs to the nearest place that exists. For /a/b/c with a file at /a/b, the answer names
  // /a/b; if only the folder /a exists, the home is accepted.
  for (std::filesystem::path place = folder; !place.empty(); place = place.parent_path()) {
    if (std::filesystem::exists(place, unknown)) {
      if (std::filesystem::is_directory(place, unknown)) return {};
      return fmt::format("{} is not a folder", place.string());
    }
    // A root is its own parent, so the climb would not end there.
    if (place == place.parent_path()) break;
  }
  return {};
}

std::string CheckProfileName(const std::string& name) {
  constexpr std::size_t kLongest = 64;
  // The parameter is unsigned because std::isalnum is undefined for negative values. Slashes and
  // dots are refused, which keeps the name a single folder under profiles.
  const auto is_plain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
  if (!name.empty() && name.size() <= kLongest && std::ranges::all_of(name, is_plain)) return {};
  return fmt::format("a name is 1 to {} letters, digits, '-' and '_'", kLongest);
}

std::filesystem::path ProfileFolder(const Options& options) {
  return options.home / "profiles" / options.profile;
}

}  // namespace local
