#pragma once

#include <functional>
#include <map>
#include <string>

namespace local {

using Entries = std::map<std::string, std::string, std::less<>>;

}  // namespace local
