/*
 * Boils a picture's alpha down to two coarse grids of blocks when it is built, then answers
 * questions about rectangles of texels from the grids without reading pixels again. One grid says
 * where anything shows, and serves to trim a rectangle or to put a convex outline round what shows
 * in it. The other counts blocks that are not wholly opaque, and serves to find a core that hides
 * what lies behind. Answers are kept by rectangle, as the same parts tend to be asked for again.
 * An emptied shows_ means that every block shows something, so there is nothing to cut away.
 */
#include "sdl/coverage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>

#include "sdl/damage.h"

namespace sdl {
namespace {

// Hashes the bits of the four sides. Two rectangles may share a key, so callers also compare the
// rectangle stored beside the answer before they use it.
std::uint64_t KeyOf(engine::Rect rect) {
  std::uint64_t key = 0;
  for (const float side : {rect.x, rect.y, rect.width, rect.height})
    key = Mix(key, std::bit_cast<std::uint32_t>(side));
  return key;
}

// Takes out edges, each replaced by the corner where the edges on either side of it meet, the one that adds
// least first, for as long as there are too many corners and that corner lies within `bounds`.
void Simplify(Outline& hull, std::size_t most, engine::Rect bounds) {
  // Lets a corner through that rounding has put just outside the edge it should lie on.
  constexpr float kSlack = 1e-3F;
  const auto within = [&](engine::Vec2 point) {
    return point.x >= bounds.x - kSlack && point.y >= bounds.y - kSlack &&
           point.x <= bounds.x + bounds.width + kSlack && point.y <= bounds.y + bounds.height + kSlack;
  };
  // Each turn takes away exactly one corner, so the loop ends. A triangle cannot shrink further:
  // the neighbours of an edge meet at the third corner, which makes both factors below -1.
  while (hull.size() > most) {
    const std::size_t count = hull.size();
    std::optional<std::pair<std::size_t, engine::Vec2>> best;
    float least = INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
      const engine::Vec2 before = hull[(i + count - 1) % count];
      const engine::Vec2 from = hull[i];
      const engine::Vec2 to = hull[(i + 1) % count];
      const engine::Vec2 after = hull[(i + 2) % count];
      const engine::Vec2 ahead = from - before;
      const engine::Vec2 back = to - after;
      const float turn = Cross(ahead, back);
      // Nearly parallel neighbours meet far away or not at all, and the divisions below would blow
      // up.
      if (std::fabs(turn) < 1e-6F) continue;
      // The edges go on past `from` and `to` until they meet, if they do.
      const float past_from = Cross(to - from, back) / turn;
      // Solves from + ahead * past_from = to + back * past_to. With corners (0,0), (3,0), (4,1),
      // (4,4) in a row, both factors are 1/3: the edges meet at (4,0), and the triangle added has
      // an area of 1/2.
      const float past_to = Cross(to - from, ahead) / turn;
      // Zero or less means that the lines meet behind the edge's ends, where the new corner would
      // not enclose the old outline.
      if (past_from <= 0 || past_to <= 0) continue;
      const engine::Vec2 corner = from + ahead * past_from;
      const float added = std::fabs(Side(from, to, corner)) / 2;
      if (added < least && within(corner)) {
        least = added;
        best.emplace(i, corner);
      }
    }
    // The hull may still have too many corners here, so the caller has to check its size.
    if (!best) return;
    const auto [i, corner] = *best;
    hull[i] = corner;
    // Erased after the new corner is written, because for the last edge this is index 0 and the
    // erasure moves every other corner down.
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((i + 1) % count));
  }
}

}  // namespace

// Sizes are rounded up, so a strip left over at the right or bottom gets a block of its own.
Coverage::Coverage(const Picture& picture)
    : columns_((picture.Width() + kBlock - 1) / kBlock),
      rows_((picture.Height() + kBlock - 1) / kBlock),
      opaque_columns_((picture.Width() + kOpaqueBlock - 1) / kOpaqueBlock),
      opaque_rows_((picture.Height() + kOpaqueBlock - 1) / kOpaqueBlock) {
  shows_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  // Starts with all bits set, since alphas are joined by AND: one pixel of 254 is enough to make a
  // block differ from 255. In shows_ they are joined by OR, so a block stays 0 only if all its
  // pixels are 0.
  std::vector<std::uint8_t> opaque(static_cast<std::size_t>(opaque_columns_) * opaque_rows_,
                                   SDL_ALPHA_OPAQUE);
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* const shows = &shows_[static_cast<std::size_t>(y / kBlock) * columns_];
    std::uint8_t* const opaque_row = &opaque[static_cast<std::size_t>(y / kOpaqueBlock) * opaque_columns_];
    int x = 0;
    for (const SDL_Color pixel : picture.Row(y)) {
      shows[x / kBlock] |= pixel.a;
      opaque_row[x++ / kOpaqueBlock] &= pixel.a;
    }
  }
  // A running sum with an extra row and column of zeros in front: each entry counts the blocks
  // above and to the left of it that are not opaque. An entry builds on those to its left and
  // above, so the order of the loops matters.
  const auto stride = static_cast<std::size_t>(opaque_columns_) + 1;
  not_opaque_before_.assign(stride * (opaque_rows_ + 1), 0);
  for (int row = 0; row < opaque_rows_; ++row) {
    for (int column = 0; column < opaque_columns_; ++column) {
      const std::size_t at = (row + 1) * stride + column + 1;
      not_opaque_before_[at] =
          not_opaque_before_[at - 1] + not_opaque_before_[at - stride] - not_opaque_before_[at - stride - 1] +
          (opaque[static_cast<std::size_t>(row) * opaque_columns_ + column] != SDL_ALPHA_OPAQUE);
    }
  }
  if (std::ranges::all_of(shows_, [](std::uint8_t alpha) { return alpha != 0; })) shows_.clear();
}

// Takes four lookups whatever the size. `right` and `bottom` are exclusive, in blocks; the top
// left part is subtracted twice and so added back.
int Coverage::NotOpaque(int left, int top, int right, int bottom) const {
  const auto stride = static_cast<std::size_t>(opaque_columns_) + 1;
  const auto at = [&](int row, int column) { return not_opaque_before_[row * stride + column]; };
  return at(bottom, right) - at(top, right) - at(bottom, left) + at(top, left);
}

// Shrinks the rectangle's blocks from the sides until all that remain are opaque. The result may
// miss opaque texels, and has no size where no core is found.
engine::Rect Coverage::OpaqueCore(engine::Rect texels) const {
  if (not_opaque_before_.empty() || texels.width <= 0 || texels.height <= 0) return {};
  const std::uint64_t key = KeyOf(texels);
  if (const auto found = cores_.find(key); found != cores_.end() && found->second.first == texels) {
    return found->second.second;
  }
  // Filtering reaches a texel beyond each side.
  const auto block = [](float texel, int count) {
    return std::clamp(static_cast<int>(std::floor(texel / kOpaqueBlock)), 0, count);
  };
  int left = block(texels.x - 1, opaque_columns_);
  // Rounded up to an exclusive end: were a block 4 texels, a rectangle ending at 10.5 would reach
  // 12 and end at block 3.
  int right = block(std::ceil(texels.x + texels.width + 1) + kOpaqueBlock - 1, opaque_columns_);
  int top = block(texels.y - 1, opaque_rows_);
  int bottom = block(std::ceil(texels.y + texels.height + 1) + kOpaqueBlock - 1, opaque_rows_);
  // The side of which the most is not opaque goes first.
  while (left < right && top < bottom && NotOpaque(left, top, right, bottom) > 0) {
    const auto height = static_cast<float>(bottom - top);
    const auto width = static_cast<float>(right - left);
    // Shares rather than counts, so that a long side is not dropped merely for its length: 2 of 4
    // blocks go before 3 of 10.
    const std::array<float, 4> shares{static_cast<float>(NotOpaque(left, top, left + 1, bottom)) / height,
                                      static_cast<float>(NotOpaque(right - 1, top, right, bottom)) / height,
                                      static_cast<float>(NotOpaque(left, top, right, top + 1)) / width,
                                      static_cast<float>(NotOpaque(left, bottom - 1, right, bottom)) / width};
    const auto side = std::ranges::max_element(shares) - shares.begin();
    // All four sides are opaque yet something inside is not, and no side is a better choice than
    // another, so the search gives up.
    if (shares[static_cast<std::size_t>(side)] == 0) {
      right = left;  // a hole within
      break;
    }
    (side == 0 ? ++left : side == 1 ? --right : side == 2 ? ++top : --bottom);
  }
  engine::Rect core{};
  if (left < right && top < bottom) {
    // At the picture's edges, filtering reaches nothing beyond them.
    const auto start = [](float texel, int first) {
      // The first texel of an inner block is left out, as filtering there reaches the neighbour,
      // which may not be opaque. With blocks of 8, blocks 2 to 4 would give 17 to 39.
      return first == 0 ? texel : std::max(texel, static_cast<float>(first * kOpaqueBlock + 1));
    };
    const auto end = [](float texel, int last, int count) {
      return last == count ? texel : std::min(texel, static_cast<float>(last * kOpaqueBlock - 1));
    };
    const float x = start(texels.x, left);
    const float y = start(texels.y, top);
    const float x_end = end(texels.x + texels.width, right, opaque_columns_);
    const float y_end = end(texels.y + texels.height, bottom, opaque_rows_);
    // Taking off those texels can leave nothing of a narrow core.
    if (x < x_end && y < y_end) core = {x, y, x_end - x, y_end - y};
  }
  if (cores_.size() >= kMostKept) cores_.clear();
  // Assigns rather than inserts, to replace another rectangle that has the same key.
  cores_.insert_or_assign(key, std::pair(texels, core));
  return core;
}

// May keep transparent texels, as it cuts by whole blocks. Though const, it writes each new answer
// into cut_.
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

Outline Coverage::Hull(engine::Rect texels) const {
  if (shows_.empty() || texels.width <= 0 || texels.height <= 0) return {};
  const std::uint64_t key = KeyOf(texels);
  if (const auto found = hulls_.find(key); found != hulls_.end() && found->second.first == texels) {
    return found->second.second;
  }
  Outline hull = Surround(texels);
  Simplify(hull, kMostCorners, texels);
  // Tested after Simplify, which adds area with each corner it takes out. An outline no smaller
  // than the rectangle saves nothing, and an empty one tells the caller that there is none to use.
  if (hull.size() > kMostCorners || AreaOf(hull) >= texels.width * texels.height) hull.clear();
  if (hulls_.size() >= kMostKept) hulls_.clear();
  hulls_.insert_or_assign(key, std::pair(texels, hull));
  return hull;
}

// The hull of the blocks that show, each a texel larger all round, as far as each lies within `texels`.
Outline Coverage::Surround(engine::Rect texels) const {
  // Filtering at the rectangle's edge reaches a texel beyond it.
  const auto block = [](float texel, int count) {
    return std::clamp(static_cast<int>(std::floor(texel / kBlock)), 0, count);
  };
  const int left = block(texels.x - 1, columns_);
  const int right = block(std::ceil(texels.x + texels.width + 1) + kBlock - 1, columns_);
  const int top = block(texels.y - 1, rows_);
  const int bottom = block(std::ceil(texels.y + texels.height + 1) + kBlock - 1, rows_);
  const auto inside = [&](float x, float y) {
    return engine::Vec2{std::clamp(x, texels.x, texels.x + texels.width),
                        std::clamp(y, texels.y, texels.y + texels.height)};
  };
  std::vector<engine::Vec2> corners;
  for (int row = top; row < bottom; ++row) {
    // Needs shows_ to be filled: columns_ and rows_ keep their values when it is emptied, so Hull
    // and Trim return before they get this far.
    const std::uint8_t* const blocks = &shows_[static_cast<std::size_t>(row) * columns_];
    const auto first =
        std::find_if(blocks + left, blocks + right, [](std::uint8_t alpha) { return alpha != 0; });
    if (first == blocks + right) continue;
    // Just the outermost blocks of a row matter, since a convex hull takes in all between them.
    // The backward search stops at `first` at the latest, which shows.
    const auto last =
        std::find_if(std::make_reverse_iterator(blocks + right), std::make_reverse_iterator(first),
                     [](std::uint8_t alpha) { return alpha != 0; });
    const auto x = static_cast<float>((first - blocks) * kBlock - 1);
    // base() already points one past the last block that shows. With blocks of 8, blocks 2 to 4
    // would span 15 to 41.
    const auto x_end = static_cast<float>((last.base() - blocks) * kBlock + 1);
    const auto y = static_cast<float>(row * kBlock - 1);
    const auto y_end = static_cast<float>((row + 1) * kBlock + 1);
    for (const engine::Vec2 corner :
         {inside(x, y), inside(x_end, y), inside(x, y_end), inside(x_end, y_end)}) {
      corners.push_back(corner);
    }
  }
  return ConvexHull(std::move(corners));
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
      // Rows are visited in rising order, so the latest is the greatest.
      most_row = row;
    }
  }
  // Nothing shows: the rectangle keeps its place but has no size.
  if (least_column == INT_MAX) return {texels.x, texels.y, 0, 0};
  // Filtering reaches a texel beyond what shows.
  const float x = std::max(texels.x, static_cast<float>(least_column * kBlock - 1));
  const float y = std::max(texels.y, static_cast<float>(least_row * kBlock - 1));
  // Were a block 8 texels and columns 1 and 2 the ones that show, a rectangle from 0 to 32 would
  // be cut to 7 to 25. The limits keep the extra texel from growing it past its own sides.
  const float x_end = std::min(texels.x + texels.width, static_cast<float>((most_column + 1) * kBlock + 1));
  const float y_end = std::min(texels.y + texels.height, static_cast<float>((most_row + 1) * kBlock + 1));
  return {x, y, x_end - x, y_end - y};
}

}  // namespace sdl
