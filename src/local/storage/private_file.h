#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace local {

using Bytes = std::vector<std::uint8_t>;

// Empty when there is no such file. Throws when there is one that cannot be read.
Bytes ReadBytes(const std::filesystem::path& file);
// Makes the folder and those missing above it, each for its owner alone, whatever the umask. A folder that
// exists keeps its mode. Throws on failure.
void MakePrivateFolders(const std::filesystem::path& folder);
// An empty file that only its owner may read, unless there is one. For files that others create, such as
// SQLite, which then gives its side files the same mode. Throws on failure.
void CreatePrivateFile(const std::filesystem::path& file);
// Replaces the file whole or not at all, with one that only its owner may read. Throws on failure.
void WritePrivateFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace local
