#pragma once

#include <string>
#include <string_view>

namespace native {

// Texts by key, kept between runs.
class Storage {
 public:
  virtual ~Storage() = default;

  // The empty text for a key that was never written.
  virtual std::string Get(std::string_view key) = 0;
  // Flushed at once. A failure is logged, without the value.
  virtual void Set(std::string_view key, std::string_view value) = 0;
  // Whether values were saved that cannot be read back, such as a damaged file or a lost key. They stay where
  // they are until the next Set replaces them.
  virtual bool Unreadable() const { return false; }
};

}  // namespace native
