#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "local/storage/entries.h"
#include "local/storage/keyring.h"
#include "local/storage/sealed_file.h"
#include "native/storage.h"

namespace local {

// A credential goes into the sealed file at once, and a thread then moves it to the keyring if one answers.
// So saving never waits for the keyring, and whatever is in the file is newer than what the keyring has.
class Credentials final : public native::Storage {
 public:
  // The keyring may be null. Reading waits for its entries, but not beyond `patience` from now.
  Credentials(const std::filesystem::path& folder, std::unique_ptr<Keyring> keyring,
              std::chrono::milliseconds patience);

  std::string Get(std::string_view key) override;
  void Set(std::string_view key, std::string_view value) override;
  bool Unreadable() const override;

 private:
  bool LoadKeyring(const std::stop_token& stop);
  bool MoveOneToKeyring(const std::stop_token& stop);
  void SaveFile();

  SealedFile file_;
  std::unique_ptr<Keyring> keyring_;
  std::chrono::steady_clock::time_point deadline_;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  Entries in_file_;
  Entries in_keyring_;
  bool loading_;
  bool unreadable_ = false;  // the file, until it is replaced

  std::jthread mover_;  // last, so that it has ended before anything it uses is destroyed
};

}  // namespace local
