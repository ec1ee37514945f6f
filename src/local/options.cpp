#include "local/options.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace local {

std::string CheckProfileName(const std::string& name) {
  constexpr std::size_t kLongest = 64;
  const auto is_plain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
  if (!name.empty() && name.size() <= kLongest && std::ranges::all_of(name, is_plain)) return {};
  return fmt::format("a name is 1 to {} letters, digits, '-' and '_'", kLongest);
}

}  // namespace local
