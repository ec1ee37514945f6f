#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A bug, or a resource that is missing or malformed. The text of the latter names the file and the line.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the exception that is being handled was thrown, one call a line.
std::string Traceback();

}  // namespace engine
