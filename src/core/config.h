#pragma once

#include <string_view>

// What an operator sets for a release. The shipped values are reserved example names and numbers.
namespace game::config {

inline constexpr std::string_view kServiceHotline = "555-0100";
inline constexpr std::string_view kDownloadPage = "https://www.kestrune.example/download";
inline constexpr std::string_view kResourceHost = "resources.kestrune.example";

// The login server wants these in its requests, and the game has nothing of the player's to put there.
inline constexpr std::string_view kDeviceId = "192.168.0.100";
inline constexpr std::string_view kContactEmail = "player@kestrune.example";
inline constexpr std::string_view kContactPhone = "12025550100";
inline constexpr std::string_view kTitleLabel = "隼符传";
inline constexpr std::string_view kMoreGamesAddress = "https://games.example.com/";

}  // namespace game::config
