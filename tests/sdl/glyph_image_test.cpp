#include "sdl/glyph_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "local/paths.h"
#include "sdl/font.h"

namespace sdl {
namespace {

// Every inked pixel stamps the whole brush: what an outline must be, however it is found.
GlyphImage StampedEverywhere(const GlyphImage& image, float radius) {
  const auto reach = static_cast<int>(std::ceil(radius));
  GlyphImage thick(image.left - reach, image.top - reach, image.width + 2 * reach, image.height + 2 * reach);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int ink = image.At(x, y);
      if (ink == 0) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const auto gain = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
          if (gain <= -255) continue;
          std::uint8_t& target = thick.At(x + reach + dx, y + reach + dy);
          target = static_cast<std::uint8_t>(std::clamp<int>(ink + gain, target, 255));
        }
      }
    }
  }
  return thick;
}

// A soft-edged block of full ink, a plateau of half ink, a stroke a pixel wide, noise and a diagonal pair.
GlyphImage Sampler() {
  GlyphImage image(-3, -40, 48, 40);
  for (int y = 4; y < 20; ++y) {
    for (int x = 3; x < 19; ++x) image.At(x, y) = (x == 3 || y == 19) ? 90 : 255;
  }
  for (int y = 24; y < 36; ++y) {
    for (int x = 6; x < 30; ++x) image.At(x, y) = 128;
  }
  for (int y = 2; y < 38; ++y) image.At(40, y) = 200;
  std::mt19937 random(7);
  for (int i = 0; i < 120; ++i) {
    image.At(static_cast<int>(random() % 48), static_cast<int>(random() % 40)) =
        static_cast<std::uint8_t>(random() % 256);
  }
  // Two lone pixels of one ink, corner to corner: each lies as far as the other from the pixels beside both.
  for (int x = 43; x < 48; ++x) {
    for (int y = 0; y < 4; ++y) image.At(x, y) = 0;
  }
  image.At(44, 1) = 180;
  image.At(45, 2) = 180;
  return image;
}

TEST(Thickened, IsWhatEveryPixelStampingTheBrushGives) {
  Font font(local::FontFile());
  for (const GlyphImage& image : {Sampler(), font.Rasterise(U'战', 146), font.Rasterise(U'g', 31)}) {
    for (const float radius : {0.F, 0.25F, 1.F, 1.5F, 3.25F, 11.F}) {
      const GlyphImage thick = Thickened(image, radius);
      const GlyphImage expected = StampedEverywhere(image, radius);
      EXPECT_EQ(thick.left, expected.left) << radius;
      EXPECT_EQ(thick.top, expected.top) << radius;
      EXPECT_EQ(thick.width, expected.width) << radius;
      EXPECT_EQ(thick.height, expected.height) << radius;
      EXPECT_EQ(thick.coverage, expected.coverage) << radius;
    }
  }
}

}  // namespace
}  // namespace sdl
