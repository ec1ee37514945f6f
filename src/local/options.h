#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace local {

inline constexpr int kLastPaymentKind = 8;

struct Options {
  std::filesystem::path home;  // the realm, and a folder for each profile
  std::string profile = "default";
  std::string channel = "1";
  int payment = 0;
  std::filesystem::path replacement_tables;
  bool use_keyring = true;
  std::uint64_t seed = 0;
  std::function<std::int64_t()> clock;  // microseconds since 1970, UTC
};

// The home must be named, and be a folder if it exists, or else lie under one. Empty when it will do.
std::string CheckHome(const std::string& folder);

// A profile names a folder, so it must not lead out of the home. Empty when the name will do.
std::string CheckProfileName(const std::string& name);

// Where the profile's settings and saved login are.
std::filesystem::path ProfileFolder(const Options& options);

}  // namespace local
