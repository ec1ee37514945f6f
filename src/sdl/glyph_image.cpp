#include "sdl/glyph_image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sdl {
namespace {

constexpr int kFull = 255;

// One step to each of the eight neighbours.
constexpr std::array<std::array<int, 2>, 8> kSteps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// What a disc adds to the coverage of the pixel at its centre, at each offset that it can reach.
struct BrushPixel {
  int x;
  int y;
  int gain;
};

// The offsets of a brush, by the steps that lead one nearer to them.
struct BrushPart {
  std::uint8_t nearer_steps = 0;
  std::vector<BrushPixel> pixels;
};

std::vector<BrushPart> RoundBrush(float radius, int reach) {
  std::vector<BrushPart> parts;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const auto gain = static_cast<int>((radius - std::hypot(x, y)) * kFull);
      if (gain <= -kFull) continue;
      std::uint8_t nearer = 0;
      for (std::size_t step = 0; step < kSteps.size(); ++step) {
        const int across = x - kSteps[step][0];
        const int down = y - kSteps[step][1];
        if (across * across + down * down < x * x + y * y) nearer |= 1U << step;
      }
      auto part = std::ranges::find(parts, nearer, &BrushPart::nearer_steps);
      if (part == parts.end()) part = parts.insert(parts.end(), {nearer, {}});
      part->pixels.push_back({x, y, gain});
    }
  }
  return parts;
}

// The steps to neighbours with at least as much ink.
std::uint8_t StepsToAsMuchInk(const GlyphImage& image, int x, int y) {
  const std::uint8_t ink = image.At(x, y);
  std::uint8_t steps = 0;
  for (std::size_t step = 0; step < kSteps.size(); ++step) {
    const int across = x + kSteps[step][0];
    const int down = y + kSteps[step][1];
    const bool inside = across >= 0 && down >= 0 && across < image.width && down < image.height;
    if (inside && image.At(across, down) >= ink) steps |= 1U << step;
  }
  return steps;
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
  const std::vector<BrushPart> brush = RoundBrush(radius, reach);

  // Stamping the whole brush at every inked pixel took milliseconds for each large outlined character. The
  // brush falls off with distance, so where a neighbour with as much ink lies a step nearer to an offset,
  // what it gives there is at least as much, and this pixel's stamp can be left out: only the edge of the ink
  // reaches beyond it, and only outwards.
  GlyphImage thick(image.left - reach, image.top - reach, image.width + 2 * reach, image.height + 2 * reach);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int ink = image.At(x, y);
      if (ink == 0) continue;
      const std::uint8_t covered = StepsToAsMuchInk(image, x, y);
      for (const BrushPart& part : brush) {
        if ((part.nearer_steps & covered) != 0) continue;
        for (const BrushPixel& pixel : part.pixels) {
          std::uint8_t& target = thick.At(x + reach + pixel.x, y + reach + pixel.y);
          target = static_cast<std::uint8_t>(std::clamp<int>(ink + pixel.gain, target, kFull));
        }
      }
    }
  }
  return thick;
}

}  // namespace sdl
