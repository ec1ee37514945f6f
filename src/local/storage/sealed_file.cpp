#include "local/storage/sealed_file.h"

#include <sodium.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "local/storage/private_file.h"

namespace local {
namespace {

// The file is the nonce followed by the box.
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr std::size_t kKeySize = crypto_secretbox_KEYBYTES;

void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

Bytes Seal(const Bytes& plain, const Bytes& key) {
  Bytes sealed(plain.size() + kOverhead);
  randombytes_buf(sealed.data(), kNonceSize);
  crypto_secretbox_easy(&sealed[kNonceSize], plain.data(), plain.size(), sealed.data(), key.data());
  return sealed;
}

std::optional<Bytes> Unseal(const Bytes& sealed, const Bytes& key) {
  if (sealed.size() <= kOverhead || key.size() != kKeySize) return std::nullopt;
  Bytes plain(sealed.size() - kOverhead);
  const int status = crypto_secretbox_open_easy(plain.data(), &sealed[kNonceSize], sealed.size() - kNonceSize,
                                                sealed.data(), key.data());
  if (status != 0) return std::nullopt;
  return plain;
}

}  // namespace

SealedFile::SealedFile(std::filesystem::path file, std::filesystem::path key_file)
    : file_(std::move(file)), key_file_(std::move(key_file)) {}

Entries SealedFile::Read() const {
  const Bytes sealed = ReadBytes(file_);
  if (sealed.empty()) return {};
  StartSodium();
  const std::optional<Bytes> plain = Unseal(sealed, ReadBytes(key_file_));
  if (!plain) throw std::runtime_error(file_.string() + " is damaged, or its key is");
  return nlohmann::json::from_cbor(*plain).get<Entries>();
}

void SealedFile::Write(const Entries& entries) const {
  if (entries.empty()) {
    std::filesystem::remove(file_);
    return;
  }
  StartSodium();
  Bytes key = ReadBytes(key_file_);
  if (key.size() != kKeySize) {
    key.resize(kKeySize);
    crypto_secretbox_keygen(key.data());
    WritePrivateFile(key_file_, key);
  }
  WritePrivateFile(file_, Seal(nlohmann::json::to_cbor(entries), key));
}

}  // namespace local
