#include "sdl/coverage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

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

// A bar that fills asks with a new width each frame, for as long as the game runs.
TEST(Coverage, KeepsFewCutsOfAPartThatSlides) {
  const Coverage speck(Speck());
  const Coverage unasked(Speck());
  std::size_t most = 0;
  for (int frame = 1; frame <= 10'000; ++frame) {
    const Rect bar{0, 0, 64.F * static_cast<float>(frame) / 10'000, 64};
    const Rect cut = speck.Trim(bar);
    most = std::max(most, speck.Kept());
    // What was let go is measured again, the same.
    if (frame % 997 == 0) {
      EXPECT_EQ(cut, unasked.Trim(bar)) << bar.width;
    }
  }
  EXPECT_GT(most, 100U);
  EXPECT_LE(most, 1024U);
}

TEST(Coverage, LeavesAPictureThatShowsEverywhereAsItIs) {
  Picture solid(10, 6);
  for (int y = 0; y < 6; ++y) std::ranges::fill(solid.Row(y), SDL_Color{0, 0, 0, 255});
  const Rect texels{0.5F, 1, 9, 5};
  EXPECT_EQ(Coverage(solid).Trim(texels), texels);
  EXPECT_EQ(Coverage().Trim(texels), texels);
}

// Opaque but for one clear texel at (40, 40), and for a translucent border at the right.
TEST(Coverage, FindsWhereEveryTexelThatFilteringReachesIsOpaque) {
  Picture picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) picture.Row(y)[x] = {90, 60, 30, static_cast<Uint8>(x < 60 ? 255 : 200)};
  }
  picture.Row(40)[40].a = 0;
  const Coverage coverage(picture);
  const struct {
    Rect texels;
    Rect core;
  } cases[] = {
      {{0, 0, 30, 30}, {0, 0, 30, 30}},
      {{2, 3, 10.5F, 4}, {2, 3, 10.5F, 4}},  // all opaque
      {{0, 0, 47, 20}, {0, 0, 47, 20}},      // filtering reaches the last texel of the last opaque block
      {{0, 0, 48, 20}, {0, 0, 47, 20}},      // and no further: the border's block is cut off
      {{0, 0, 64, 30}, {0, 0, 47, 30}},
      {{0, 20, 30, 44}, {0, 20, 30, 44}},
      {{0, 0, 64, 64}, {0, 0, 31, 64}},  // the border's blocks, then the clear texel's, are cut off
      {{35, 35, 10, 10}, {}},            // the clear texel's block, all of it
      {{20, 20, 0, 10}, {}},             // nothing at all
  };
  for (const auto& [texels, core] : cases) {
    EXPECT_EQ(coverage.OpaqueCore(texels), core)
        << texels.x << ", " << texels.y << ", " << texels.width << ", " << texels.height;
  }
  EXPECT_EQ(Coverage().OpaqueCore({0, 0, 4, 4}), Rect{}) << "a picture of unknown texels";

  Picture ring(48, 48);
  for (int y = 0; y < 48; ++y) {
    for (SDL_Color& texel : ring.Row(y)) texel = {90, 60, 30, 255};
  }
  ring.Row(24)[24].a = 0;
  EXPECT_EQ(Coverage(ring).OpaqueCore({0, 0, 48, 48}), Rect{}) << "opaque all round a hole";
}

// Clear but for a band from corner to corner, as a blade turned in its picture.
Picture Band() {
  Picture picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (std::abs(x - y) < 5) picture.Row(y)[x] = {255, 255, 255, 40};
    }
  }
  return picture;
}

// What a texel that shows can reach when filtered lies inside the outline, and the outline inside the part
// asked for, convex, in few corners.
TEST(Coverage, HullsWhatShowsInAFewCorners) {
  const Picture band = Band();
  const Coverage coverage(band);
  for (const Rect texels : {Rect{0, 0, 64, 64}, Rect{10.5F, 3, 40, 50}}) {
    const Outline hull = coverage.Hull(texels);
    ASSERT_GE(hull.size(), 3U);
    EXPECT_LE(hull.size(), 12U);
    EXPECT_LT(AreaOf(hull), 0.6F * texels.width * texels.height);
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const engine::Vec2 from = hull[i];
      const engine::Vec2 to = hull[(i + 1) % hull.size()];
      EXPECT_GE(Side(from, to, hull[(i + 2) % hull.size()]), 0) << "not convex at " << i;
      EXPECT_TRUE(from.x >= texels.x && from.y >= texels.y && from.x <= texels.x + texels.width &&
                  from.y <= texels.y + texels.height)
          << from.x << ", " << from.y;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
          if (band.Row(y)[x].a == 0) continue;
          for (const auto& [dx, dy] : {std::pair{-1, -1}, {2, -1}, {-1, 2}, {2, 2}}) {
            const engine::Vec2 reach{std::clamp<float>(x + dx, texels.x, texels.x + texels.width),
                                     std::clamp<float>(y + dy, texels.y, texels.y + texels.height)};
            ASSERT_GE(Side(from, to, reach), -1e-3F) << "left out " << x << ", " << y;
          }
        }
      }
    }
  }
  EXPECT_TRUE(Coverage(Speck()).Hull({20, 8, 10, 4}).empty()) << "all of it shows";
  EXPECT_TRUE(Coverage().Hull({0, 0, 64, 64}).empty()) << "shows everywhere";
}

}  // namespace
}  // namespace sdl
