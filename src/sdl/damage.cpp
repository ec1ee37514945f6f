#include "sdl/damage.h"

#include <algorithm>
#include <cstdint>

namespace sdl {
namespace {

constexpr int kTileSide = 16;

int TilesFor(int pixels) { return (pixels + kTileSide - 1) / kTileSide; }

// A run of tiles lengthens the rectangle that ends right above it, if that is as wide.
void AddRun(std::vector<SDL_Rect>& rects, SDL_Rect run) {
  const auto above = std::ranges::find_if(rects, [&run](const SDL_Rect& rect) {
    return rect.x == run.x && rect.w == run.w && rect.y + rect.h == run.y;
  });
  if (above == rects.end()) {
    rects.push_back(run);
  } else {
    above->h += run.h;
  }
}

std::int64_t AreaOf(const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; }

}  // namespace

std::vector<SDL_Rect> Gathered(std::span<const SDL_Rect> rects, std::size_t most) {
  std::vector<SDL_Rect> boxes(rects.begin(), rects.end());
  while (boxes.size() > std::max<std::size_t>(most, 1)) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    std::int64_t least = INT64_MAX;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        SDL_Rect both{};
        SDL_UnionRect(&boxes[a], &boxes[b], &both);
        if (const std::int64_t added = AreaOf(both) - AreaOf(boxes[a]) - AreaOf(boxes[b]); added < least) {
          least = added;
          cheapest = {a, b};
        }
      }
    }
    const auto [a, b] = cheapest;
    SDL_UnionRect(&boxes[a], &boxes[b], &boxes[a]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
  }
  return boxes;
}

void Damage::BeginFrame(SDL_Point size) {
  if (size.x != size_.x || size.y != size_.y) tiles_.clear();
  size_ = size;
  columns_ = TilesFor(size.x);
  rows_ = TilesFor(size.y);
  std::swap(tiles_, earlier_tiles_);
  tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

void Damage::Add(SDL_Rect box, std::uint64_t fingerprint) {
  for (int row = box.y / kTileSide; row < TilesFor(box.y + box.h); ++row) {
    for (int column = box.x / kTileSide; column < TilesFor(box.x + box.w); ++column) {
      std::uint64_t& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
      tile = Mix(tile, fingerprint);
    }
  }
}

bool Damage::Changed(int column, int row) const {
  const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
  return earlier_tiles_.empty() || tiles_[tile] != earlier_tiles_[tile];
}

std::vector<SDL_Rect> Damage::Changes() const {
  std::vector<SDL_Rect> rects;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int first = column;
      while (column < columns_ && Changed(column, row)) ++column;
      if (column == first) continue;
      AddRun(rects, {first * kTileSide, row * kTileSide, (column - first) * kTileSide, kTileSide});
    }
  }
  return rects;
}

}  // namespace sdl
