#include "sdl/coverage.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "sdl/damage.h"

namespace sdl {
namespace {

std::uint64_t KeyOf(engine::Rect rect) {
  std::uint64_t key = 0;
  for (const float side : {rect.x, rect.y, rect.width, rect.height})
    key = Mix(key, std::bit_cast<std::uint32_t>(side));
  return key;
}

}  // namespace

Coverage::Coverage(const Picture& picture)
    : columns_((picture.Width() + kBlock - 1) / kBlock), rows_((picture.Height() + kBlock - 1) / kBlock) {
  shows_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* const blocks = &shows_[static_cast<std::size_t>(y / kBlock) * columns_];
    int x = 0;
    for (const SDL_Color pixel : picture.Row(y)) {
      blocks[x++ / kBlock] |= pixel.a;
    }
  }
  if (std::ranges::all_of(shows_, [](std::uint8_t alpha) { return alpha != 0; })) shows_.clear();
}

engine::Rect Coverage::Trim(engine::Rect texels) const {
  if (shows_.empty() || texels.width <= 0 || texels.height <= 0) return texels;
  const std::uint64_t key = KeyOf(texels);
  if (const auto found = cut_.find(key); found != cut_.end() && found->second.first == texels) {
    return found->second.second;
  }
  const engine::Rect trimmed = Measure(texels);
  // A part that slides, such as a bar that fills, asks with a new rectangle each frame.
  if (cut_.size() >= kMostKept) cut_.clear();
  cut_.insert_or_assign(key, std::pair(texels, trimmed));
  return trimmed;
}

engine::Rect Coverage::Measure(engine::Rect texels) const {
  const auto block = [](float texel, int count) {
    return std::clamp(static_cast<int>(std::floor(texel / kBlock)), 0, count);
  };
  const int left = block(texels.x, columns_);
  const int right = block(std::ceil(texels.x + texels.width) + kBlock - 1, columns_);
  const int top = block(texels.y, rows_);
  const int bottom = block(std::ceil(texels.y + texels.height) + kBlock - 1, rows_);
  int least_column = INT_MAX;
  int most_column = INT_MIN;
  int least_row = INT_MAX;
  int most_row = INT_MIN;
  for (int row = top; row < bottom; ++row) {
    const std::uint8_t* const blocks = &shows_[static_cast<std::size_t>(row) * columns_];
    for (int column = left; column < right; ++column) {
      if (blocks[column] == 0) continue;
      least_column = std::min(least_column, column);
      most_column = std::max(most_column, column);
      least_row = std::min(least_row, row);
      most_row = row;
    }
  }
  if (least_column == INT_MAX) return {texels.x, texels.y, 0, 0};
  // Filtering reaches a texel beyond what shows.
  const float x = std::max(texels.x, static_cast<float>(least_column * kBlock - 1));
  const float y = std::max(texels.y, static_cast<float>(least_row * kBlock - 1));
  const float x_end = std::min(texels.x + texels.width, static_cast<float>((most_column + 1) * kBlock + 1));
  const float y_end = std::min(texels.y + texels.height, static_cast<float>((most_row + 1) * kBlock + 1));
  return {x, y, x_end - x, y_end - y};
}

}  // namespace sdl
