#include "sdl/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sdl {
namespace {

constexpr int kTileSide = 16;
// Starts a tile over.
constexpr std::uint64_t kHidden = 0x6A09E667F3BCC908;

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

// As SDL_UnionRect, which is too dear to call for every pair.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Pairing every box with every other costs as the cube of their number, so past this many they are first
// joined by where they lie: a shower of sparks or a long list must not cost more than a whole frame.
constexpr std::size_t kMostPaired = 64;
constexpr int kCellsOnASide = 8;  // their square is no more than kMostPaired

// A box round the rectangles whose centres lie in each cell of a grid over them all.
std::vector<SDL_Rect> JoinedByCell(std::span<const SDL_Rect> rects) {
  SDL_Rect bounds = rects.front();
  for (const SDL_Rect& rect : rects) bounds = Union(bounds, rect);
  const auto cell = [](int from_start, int length) {
    return std::clamp<std::int64_t>(std::int64_t{from_start} * kCellsOnASide / std::max(length, 1), 0,
                                    kCellsOnASide - 1);
  };
  std::vector<SDL_Rect> cells(std::size_t{kCellsOnASide} * kCellsOnASide);
  for (const SDL_Rect& rect : rects) {
    const std::int64_t column = cell(rect.x + rect.w / 2 - bounds.x, bounds.w);
    const std::int64_t row = cell(rect.y + rect.h / 2 - bounds.y, bounds.h);
    SDL_Rect& box = cells[static_cast<std::size_t>(row * kCellsOnASide + column)];
    box = Union(box, rect);
  }
  std::erase_if(cells, [](const SDL_Rect& box) { return box.w <= 0 || box.h <= 0; });
  return cells;
}

}  // namespace

std::vector<SDL_Rect> Gathered(std::span<const SDL_Rect> rects, std::size_t most) {
  most = std::max<std::size_t>(most, 1);
  std::vector<SDL_Rect> boxes = rects.size() > std::max(most, kMostPaired)
                                    ? JoinedByCell(rects)
                                    : std::vector<SDL_Rect>(rects.begin(), rects.end());
  while (boxes.size() > most) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    std::int64_t least = INT64_MAX;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const std::int64_t added = AreaOf(Union(boxes[a], boxes[b])) - AreaOf(boxes[a]) - AreaOf(boxes[b]);
        if (added < least) {
          least = added;
          cheapest = {a, b};
        }
      }
    }
    const auto [a, b] = cheapest;
    boxes[a] = Union(boxes[a], boxes[b]);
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

void Damage::Add(SDL_Rect box, std::span<const SDL_FPoint> polygon, std::uint64_t fingerprint) {
  if (polygon.size() < 3) return Add(box, fingerprint);
  // A pixel to spare all round, as the rasteriser rounds to pixels.
  constexpr float kSpare = 1;
  const int right_column = TilesFor(box.x + box.w);
  for (int row = box.y / kTileSide; row < TilesFor(box.y + box.h); ++row) {
    const auto top = static_cast<float>(row * kTileSide) - kSpare;
    const auto bottom = static_cast<float>((row + 1) * kTileSide) + kSpare;
    // Where the edges lie within the row: the polygon's extent there is that of their pieces' ends.
    float left = INFINITY;
    float right = -INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      SDL_FPoint a = polygon[i];
      SDL_FPoint b = polygon[(i + 1) % polygon.size()];
      if (a.y > b.y) std::swap(a, b);
      if (b.y < top || a.y > bottom) continue;
      const auto x_at = [&](float y) {
        return b.y == a.y ? a.x : a.x + (b.x - a.x) * (std::clamp(y, a.y, b.y) - a.y) / (b.y - a.y);
      };
      for (const float x : {x_at(top), x_at(bottom)}) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (left > right) continue;
    const int first = std::max(box.x / kTileSide, static_cast<int>(std::floor(left - kSpare)) / kTileSide);
    const int end = std::min(right_column, TilesFor(static_cast<int>(std::ceil(right + kSpare))));
    for (int column = first; column < end; ++column) {
      std::uint64_t& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
      tile = Mix(tile, fingerprint);
    }
  }
}

void Damage::Hide(SDL_Rect hidden, std::uint64_t fingerprint) {
  // Those tiles that reach past the window hold only their part inside it.
  const int right = hidden.x + hidden.w == size_.x ? columns_ : (hidden.x + hidden.w) / kTileSide;
  const int bottom = hidden.y + hidden.h == size_.y ? rows_ : (hidden.y + hidden.h) / kTileSide;
  for (int row = TilesFor(hidden.y); row < bottom; ++row) {
    for (int column = TilesFor(hidden.x); column < right; ++column) {
      tiles_[static_cast<std::size_t>(row) * columns_ + column] = Mix(kHidden, fingerprint);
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
      // The last tiles reach past the window wherever its size is no multiple of theirs.
      const SDL_Rect run{first * kTileSide, row * kTileSide, (column - first) * kTileSide, kTileSide};
      AddRun(rects, {run.x, run.y, std::min(run.w, size_.x - run.x), std::min(run.h, size_.y - run.y)});
    }
  }
  return rects;
}

}  // namespace sdl
