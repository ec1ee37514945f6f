#pragma once

#include <cstdlib>
#include <string>

namespace test {

// A size or seed that the environment may replace, for a longer run than CI's. See docs/robustness.md.
inline int Setting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : usual;
}

inline int Seed() { return Setting("KESTRUNE_SEED", 1); }

}  // namespace test
