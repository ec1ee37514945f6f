#pragma once

#include <string>
#include <string_view>

namespace realm {

// Argon2id with a salt of its own. Takes some tens of milliseconds, by design.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

// BLAKE2b, in hexadecimal.
std::string Digest(std::string_view text);

}  // namespace realm
