/*
 * Keeps credentials in two maps, one mirroring the sealed file and one the keyring. Set writes to
 * the file and wakes the mover thread, which loads the keyring once and then carries entries over
 * one at a time. The mutex guards both maps and the flags, and is released during the slow keyring
 * calls so that Get and Set are not held up.
 */
#include "local/storage/credentials.h"

#include <utility>

#include "engine/log.h"
#include "local/storage.h"

namespace local {

Credentials::Credentials(const std::filesystem::path& folder, std::unique_ptr<Keyring> keyring,
                         std::chrono::milliseconds patience)
    : file_(folder / "credentials.sealed", folder / "credentials.key"),
      keyring_(std::move(keyring)),
      deadline_(std::chrono::steady_clock::now() + patience),
      loading_(keyring_ != nullptr) {
  try {
    in_file_ = file_.Read();
  } catch (const std::exception& error) {
    unreadable_ = true;
    engine::log::Warning("cannot read the saved credentials: {}", error.what());
  }
  if (!keyring_) return;
  mover_ = std::jthread([this](const std::stop_token& stop) {
    bool answering = LoadKeyring(stop);
    while (answering) answering = MoveOneToKeyring(stop);
  });
}

std::string Credentials::Get(std::string_view key) {
  std::unique_lock lock(mutex_);
  // An entry in the file is the newer one, so it is returned without waiting for the keyring.
  if (const auto entry = in_file_.find(key); entry != in_file_.end()) return entry->second;
  // The deadline is fixed at construction: once it has passed, a read no longer waits, and a key
  // not yet loaded comes back empty.
  changed_.wait_until(lock, deadline_, [this] { return !loading_; });
  const auto entry = in_keyring_.find(key);
  return entry == in_keyring_.end() ? std::string() : entry->second;
}

void Credentials::Set(std::string_view key, std::string_view value) {
  const std::scoped_lock lock(mutex_);
  in_file_.insert_or_assign(std::string(key), value);
  SaveFile();
  changed_.notify_all();
}

bool Credentials::Unreadable() const {
  const std::scoped_lock lock(mutex_);
  return unreadable_;
}

bool Credentials::LoadKeyring(const std::stop_token& stop) {
  const std::optional<Entries> entries = keyring_->Load(stop);
  const std::scoped_lock lock(mutex_);
  if (entries) in_keyring_ = *entries;
  // Cleared on failure too, or readers would wait out the deadline for nothing.
  loading_ = false;
  changed_.notify_all();
  return entries.has_value();
}

bool Credentials::MoveOneToKeyring(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, stop, [this] { return !in_file_.empty(); });
  if (stop.stop_requested()) return false;
  // Copied, because Set may change the map while the lock is released.
  const auto [key, value] = *in_file_.begin();

  lock.unlock();
  // On failure the entry stays in the file and the thread ends.
  if (!keyring_->Store(key, value, stop)) return false;
  lock.lock();

  // Added here before it leaves the file's map. Only this thread erases from that map, so the key
  // is still there to compare.
  in_keyring_[key] = value;
  // It may have been set again meanwhile.
  if (in_file_.at(key) == value) {
    in_file_.erase(key);
    SaveFile();
  }
  return true;
}

// The caller holds the mutex. After a failed write the entries remain in memory, and the next save
// tries them again.
void Credentials::SaveFile() {
  try {
    file_.Write(in_file_);
    unreadable_ = false;
  } catch (const std::exception& error) {
    engine::log::Warning("cannot save the credentials: {}", error.what());
  }
}

std::unique_ptr<native::Storage> OpenCredentials(const std::filesystem::path& profile_folder,
                                                 bool use_keyring) {
  // An unlocked keyring answers well within this, while the rest of the game starts.
  constexpr std::chrono::milliseconds kPatience{400};
  std::error_code ignored;
  const std::string profile = std::filesystem::absolute(profile_folder, ignored).lexically_normal();
  return std::make_unique<Credentials>(profile_folder, use_keyring ? DesktopKeyring(profile) : nullptr,
                                       kPatience);
}

}  // namespace local
