#pragma once

#include <chrono>

#include "realm/value.h"

namespace realm {

// Days turn at midnight in China, and weeks on Monday, wherever the machine stands.
inline std::chrono::sys_days DateOf(Time time) {
  constexpr std::chrono::hours kZone{8};
  return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{time}} + kZone);
}

inline int DayOf(Time time) { return static_cast<int>(DateOf(time).time_since_epoch().count()); }

// The day on which the week began.
inline int WeekOf(Time time) {
  return DayOf(time) - static_cast<int>((std::chrono::weekday{DateOf(time)} - std::chrono::Monday).count());
}

}  // namespace realm
