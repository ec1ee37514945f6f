#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace realm {

// Who is online. A connection holds a lock on its role's byte of a side file; the system drops the lock
// however the process ends, so no clock and no clean-up is involved.
class Presence {
 public:
  // Throws StorageError.
  explicit Presence(const std::filesystem::path& file);
  Presence(const Presence&) = delete;
  Presence& operator=(const Presence&) = delete;
  ~Presence();

  // From now on this connection plays that role; 0 for none.
  void Play(std::int64_t role);
  bool IsOnline(std::int64_t role) const;

  // Waits until no other connection is inside this call.
  void RunAlone(const std::function<void()>& work) const;

 private:
  int file_;
  std::int64_t role_ = 0;
};

}  // namespace realm
