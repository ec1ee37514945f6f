/*
 * Reads and writes files that only their owner may open. WritePrivateFile makes the folders, fills
 * a draft beside the target and renames it into place, so a reader finds either the old content or
 * the new. Failures surface as std::system_error.
 */
#include "local/storage/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace local {
namespace {

namespace fs = std::filesystem;

// Takes the reason from errno, so call it before anything else can change that.
[[noreturn]] void Fail(const fs::path& file) {
  throw std::system_error(errno, std::generic_category(), file.string());
}

// A file of mode 0600 beside its target, which is gone again unless it has been committed.
class Draft {
 public:
  // mkostemp fills in the X's within name_ itself, so name_ must be declared before descriptor_.
  explicit Draft(const fs::path& target)
      : target_(target), name_(target.string() + ".XXXXXX"), descriptor_(mkostemp(name_.data(), O_CLOEXEC)) {
    if (descriptor_ < 0) Fail(target_);
  }
  ~Draft() {
    close(descriptor_);
    if (!committed_) unlink(name_.c_str());
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  void Commit(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      // A write may take only part of the bytes, or be interrupted; the loop goes on with what is
      // left.
      const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail(target_);
      if (written > 0) bytes = bytes.subspan(written);
    }
    // Flushed before the rename, or a crash could leave the target's name on incomplete content.
    if (fsync(descriptor_) != 0) Fail(target_);
    fs::rename(name_, target_);
    committed_ = true;
  }

 private:
  fs::path target_;
  std::string name_;
  int descriptor_;
  bool committed_ = false;
};

}  // namespace

void MakePrivateFolders(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  // Parents come first; an empty path ends the recursion for a relative folder.
  MakePrivateFolders(folder.parent_path());
  if (mkdir(folder.c_str(), S_IRWXU) == 0) {
    if (chmod(folder.c_str(), S_IRWXU) != 0) Fail(folder);  // the umask may have taken more
  } else if (errno != EEXIST) {
    Fail(folder);
  }
}

// A file that already exists is left as it is.
void CreatePrivateFile(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0 && errno != EEXIST) Fail(file);
  if (descriptor >= 0) close(descriptor);
}

Bytes ReadBytes(const fs::path& file) {
  // A missing file reads as empty.
  if (!fs::exists(file)) return {};
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail(file);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WritePrivateFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  MakePrivateFolders(file.parent_path());
  Draft(file).Commit(bytes);
}

}  // namespace local
