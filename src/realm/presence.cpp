/*
 * Uses two kinds of lock on one file. Play keeps a shared lock on a single byte for as long as the
 * role is played, and IsOnline asks the system whether anyone holds that byte. RunAlone locks the
 * whole file with flock, which on a local Linux file does not interfere with the byte locks.
 */
#include "realm/presence.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "realm/database.h"
#include "realm/log.h"

namespace realm {
namespace {

// The role's id is the offset, and the byte need not exist in the file. The unnamed l_pid becomes
// 0, as F_OFD commands require.
struct flock ByteOf(std::int64_t role, short lock) {
  return {.l_type = lock, .l_whence = SEEK_SET, .l_start = role, .l_len = 1};
}

std::string LastError() { return std::generic_category().message(errno); }

StorageError LastStorageError() {
  // Saved first, because building the message may change errno.
  const int error = errno;
  return StorageError(LastError(), CauseOfSystemError(error));
}

// These locks belong to the open file, not to the process, so two connections of one process see each other.
void SetLock(int file, std::int64_t role, short lock) {
  if (role == 0) return;
  auto byte = ByteOf(role, lock);
  if (fcntl(file, F_OFD_SETLK, &byte) != 0) Log().warn("cannot mark who is online: {}", LastError());
}

class WholeFileLock {
 public:
  explicit WholeFileLock(int file) : file_(file) {
    while (flock(file_, LOCK_EX) != 0) {
      // A signal can interrupt the wait; then it simply starts again.
      if (errno != EINTR) throw LastStorageError();
    }
  }
  WholeFileLock(const WholeFileLock&) = delete;
  WholeFileLock& operator=(const WholeFileLock&) = delete;
  ~WholeFileLock() { flock(file_, LOCK_UN); }

 private:
  int file_;
};

}  // namespace

// Read access is enough, since the byte locks that are set are all shared ones.
Presence::Presence(const std::filesystem::path& file)
    : file_(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (file_ < 0 && errno == EISDIR) throw StorageError(LastError(), StorageError::Cause::Folder, file);
  if (file_ < 0) throw LastStorageError();
}

Presence::~Presence() { close(file_); }

void Presence::Play(std::int64_t role) {
  if (role == role_) return;
  SetLock(file_, role_, F_UNLCK);
  role_ = role;
  SetLock(file_, role_, F_RDLCK);  // shared, so that an earlier login never stands in the way
}

bool Presence::IsOnline(std::int64_t role) const {
  // The system does not report a lock held through the same open file, so the own role is answered
  // from memory.
  if (role == role_) return true;
  // Asks about an exclusive lock, because that conflicts with the shared locks of other players;
  // nothing is locked by asking.
  auto byte = ByteOf(role, F_WRLCK);
  return fcntl(file_, F_OFD_GETLK, &byte) == 0 && byte.l_type != F_UNLCK;
}

void Presence::RunAlone(const std::function<void()>& work) const {
  const WholeFileLock lock(file_);
  work();
}

}  // namespace realm
