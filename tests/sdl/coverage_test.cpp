#include "sdl/coverage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sdl {
namespace {

using engine::Rect;

// 64 by 64, clear but for the texels from (20, 8) to (29, 11).
Picture Speck() {
  Picture picture(64, 64);
  for (int y = 8; y < 12; ++y) {
    for (int x = 20; x < 30; ++x) picture.Row(y)[x] = {255, 255, 255, 1};
  }
  return picture;
}

TEST(Coverage, CutsToWhatShowsWithATexelForFiltering) {
  const Coverage speck(Speck());
  const struct {
    Rect texels;
    Rect trimmed;
  } cases[] = {
      {{0, 0, 64, 64}, {19, 7, 14, 6}},   // blocks of four: 20 to 31 and 8 to 11, a texel more each side
      {{24, 0, 40, 64}, {24, 7, 9, 6}},   // what it lacks of the speck is not added
      {{0, 0, 19.5F, 64}, {0, 0, 0, 0}},  // all clear
      {{10, 4, 40, 20}, {19, 7, 14, 6}},   {{21.5F, 9.25F, 2, 1}, {21.5F, 9.25F, 2, 1}},  // inside the speck
      {{-8, 0, 200, 200}, {19, 7, 14, 6}},  // beyond the picture
  };
  for (const auto& [texels, trimmed] : cases) {
    const Rect cut = speck.Trim(texels);
    const Rect shown = cut.width > 0 ? cut : Rect{};
    EXPECT_EQ(shown, trimmed) << texels.x << ", " << texels.y << ", " << texels.width << ", "
                              << texels.height;
    EXPECT_EQ(speck.Trim(texels), cut) << "asked again";
  }
}

TEST(Coverage, LeavesAPictureThatShowsEverywhereAsItIs) {
  Picture solid(10, 6);
  for (int y = 0; y < 6; ++y) std::ranges::fill(solid.Row(y), SDL_Color{0, 0, 0, 255});
  const Rect texels{0.5F, 1, 9, 5};
  EXPECT_EQ(Coverage(solid).Trim(texels), texels);
  EXPECT_EQ(Coverage().Trim(texels), texels);
}

}  // namespace
}  // namespace sdl
