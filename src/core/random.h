#pragma once

#include <cstdint>

namespace game {

// SplitMix64: the same seed gives the same draws with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // A whole number from 1 to `n`, or 1 when `n` is less.
  int Draw(int n) {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return n < 1 ? 1 : 1 + static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_;
};

}  // namespace game
