#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdl {

// How much of each pixel a character covers, from 0 to 255, in rows from the top.
struct GlyphImage {
  GlyphImage() = default;
  GlyphImage(int image_left, int image_top, int image_width, int image_height);

  std::uint8_t& At(int x, int y) { return coverage[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }

  // The top left corner, from the pen on the baseline, y down.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// Without its blank rows and columns. Nothing is left of a space.
GlyphImage Trimmed(const GlyphImage& image);
// Grown by `radius` pixels in every direction, with a smooth edge: what lies under an outlined character.
GlyphImage Thickened(const GlyphImage& image, float radius);

}  // namespace sdl
