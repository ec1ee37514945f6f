/*
 * Checks how many driver threads are chosen for a desktop's pixels and the machine's cores.
 */
#include "sdl/display.h"

#include <gtest/gtest.h>

#include <optional>

namespace sdl {
namespace {

TEST(DriverThreadsFor, AsManyAsTheLargestDesktopNeedsAndNoneWhereItNeedsEveryCore) {
  const struct {
    long pixels;
    int cores;
    // Empty where no number is chosen: 1920 by 1080 gets 6 threads on 8 cores, but none on 6.
    std::optional<int> threads;
  } cases[] = {
      {1280 * 768, 8, 3},
      {1920 * 1080, 8, 6},
      {1920 * 1080, 15, 6},
      {3840 * 2160, 15, std::nullopt},
      {1920 * 1080, 6, std::nullopt},
      {1280 * 768, 2, std::nullopt},
      {640 * 360, 8, 2},
      {0, 8, std::nullopt},
  };
  for (const auto& [pixels, cores, threads] : cases) {
    EXPECT_EQ(DriverThreadsFor(pixels, cores), threads) << pixels << " pixels on " << cores << " cores";
  }
}

}  // namespace
}  // namespace sdl
