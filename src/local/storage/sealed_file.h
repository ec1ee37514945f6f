#pragma once

#include <filesystem>

#include "local/storage/entries.h"

namespace local {

// Entries in an encrypted, authenticated file. Its key is random and lies in a file of its own.
class SealedFile {
 public:
  SealedFile(std::filesystem::path file, std::filesystem::path key_file);

  // Empty when there is no file. Throws when it is damaged or the key is not its own.
  Entries Read() const;
  // Writing no entries removes the file. Throws on failure.
  void Write(const Entries& entries) const;

 private:
  std::filesystem::path file_;
  std::filesystem::path key_file_;
};

}  // namespace local
