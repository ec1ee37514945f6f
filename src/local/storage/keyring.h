#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "local/storage/entries.h"

namespace local {

// A store of secrets in another process. A call may block for as long as that asks the user to unlock it, and
// fails when a stop is requested.
class Keyring {
 public:
  virtual ~Keyring() = default;

  virtual std::optional<Entries> Load(const std::stop_token& stop) = 0;
  virtual bool Store(const std::string& key, const std::string& value, const std::stop_token& stop) = 0;
};

// The entries of that profile in the desktop's keyring. Null when there is no desktop session to ask.
std::unique_ptr<Keyring> DesktopKeyring(std::string profile);

}  // namespace local
