/*
 * Hashes and checks passwords and digests text through libsodium. Each public function calls
 * StartSodium first, since sodium_init must precede other use and may be repeated at little cost.
 */
#include "realm/secrets.h"

#include <sodium.h>

#include <array>
#include <new>
#include <stdexcept>

namespace realm {
namespace {

constexpr unsigned kPasses = 2;
constexpr std::size_t kMemory = std::size_t{19} * 1024 * 1024;

void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string HashPassword(std::string_view password) {
  StartSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasses, kMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    // The usual reason for a failure here is that the kMemory bytes, 19 MiB, could not be
    // allocated.
    throw std::bad_alloc();
  }
  return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Digest(std::string_view text) {
  StartSodium();
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  // Two digits a byte and the closing zero: a digest of 32 bytes needs 65 characters.
  std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

}  // namespace realm
