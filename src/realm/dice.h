#pragma once

#include <cstdint>
#include <random>

namespace realm {

// The realm's only source of chance: the same seed gives the same rolls.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // Both ends included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

  bool Chance(int times, int out_of) { return Between(1, out_of) <= times; }

  const auto& Pick(const auto& choices) { return choices[Between(0, static_cast<int>(choices.size()) - 1)]; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace realm
