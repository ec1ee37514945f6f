#pragma once

#include <string_view>

// What an operator sets for a release. The shipped values are reserved example names and numbers.
namespace game::config {

inline constexpr std::string_view kServiceHotline = "555-0100";
inline constexpr std::string_view kMoreGamesAddress = "https://games.example.com/";

}  // namespace game::config
