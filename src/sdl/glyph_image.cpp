#include "sdl/glyph_image.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

constexpr int kFull = 255;

// What a disc adds to the coverage of the pixel at its centre, at each offset that it can reach.
struct BrushPixel {
  int x;
  int y;
  int gain;
};

std::vector<BrushPixel> RoundBrush(float radius, int reach) {
  std::vector<BrushPixel> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const auto gain = static_cast<int>((radius - std::hypot(x, y)) * kFull);
      if (gain > -kFull) brush.push_back({x, y, gain});
    }
  }
  return brush;
}

}  // namespace

GlyphImage::GlyphImage(int image_left, int image_top, int image_width, int image_height)
    : left(image_left),
      top(image_top),
      width(image_width),
      height(image_height),
      coverage(static_cast<std::size_t>(width) * height) {}

GlyphImage Trimmed(const GlyphImage& image) {
  int left = image.width;
  int top = image.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (left >= right) return {};

  GlyphImage trimmed(image.left + left, image.top + top, right - left, bottom - top);
  for (int y = 0; y < trimmed.height; ++y) {
    for (int x = 0; x < trimmed.width; ++x) trimmed.At(x, y) = image.At(left + x, top + y);
  }
  return trimmed;
}

GlyphImage Thickened(const GlyphImage& image, float radius) {
  if (image.coverage.empty()) return {};
  const auto reach = static_cast<int>(std::ceil(radius));
  const std::vector<BrushPixel> brush = RoundBrush(radius, reach);

  GlyphImage thick(image.left - reach, image.top - reach, image.width + 2 * reach, image.height + 2 * reach);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int ink = image.At(x, y);
      if (ink == 0) continue;
      for (const BrushPixel& pixel : brush) {
        std::uint8_t& target = thick.At(x + reach + pixel.x, y + reach + pixel.y);
        target = static_cast<std::uint8_t>(std::clamp<int>(ink + pixel.gain, target, kFull));
      }
    }
  }
  return thick;
}

}  // namespace sdl
