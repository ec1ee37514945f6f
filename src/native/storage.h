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
};

}  // namespace native
