#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace local {

using Bytes = std::vector<std::uint8_t>;

// Empty when there is no such file. Throws when there is one that cannot be read.
Bytes ReadBytes(const std::filesystem::path& file);
// Replaces the file whole or not at all, with one that only its owner may read. Throws on failure.
void WritePrivateFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace local
