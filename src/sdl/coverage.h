#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "sdl/picture.h"
#include "sdl/polygon.h"

namespace sdl {

// Where a picture is not wholly transparent, in blocks of a few texels. Without a graphics card, the clear
// margin round a figure's part costs as much to paint as the part itself, so quads are cut down to what
// shows.
class Coverage {
 public:
  // Shows everywhere, so nothing is cut.
  Coverage() = default;
  explicit Coverage(const Picture& picture);

  // The part of `texels`, counted from the picture's top left, outside which nothing shows, with a texel to
  // spare on each side for filtering. Empty where nothing shows at all.
  engine::Rect Trim(engine::Rect texels) const;
  // A part of `texels` whose every texel, and the one beyond each side that filtering reaches, is wholly
  // opaque, got by cutting off in blocks the sides that are not. Empty where there is none, or where a hole
  // lies within.
  engine::Rect OpaqueCore(engine::Rect texels) const;
  // A convex outline of at most kMostCorners, inside `texels`, outside which nothing shows, with a texel to
  // spare for filtering. Empty where it would need more corners, or leave out nothing.
  Outline Hull(engine::Rect texels) const;
  // How many cuts it keeps to answer again; they are few, however many were asked for.
  std::size_t Kept() const { return cut_.size(); }

 private:
  static constexpr int kBlock = 4;
  // Large enough for the counts to cost little memory, small enough for the opaque middle of a frame.
  static constexpr int kOpaqueBlock = 16;
  static constexpr std::size_t kMostKept = 1024;
  static constexpr std::size_t kMostCorners = 12;

  engine::Rect Measure(engine::Rect texels) const;
  Outline Surround(engine::Rect texels) const;
  // How many blocks of kOpaqueBlock in those columns and rows are not wholly opaque.
  int NotOpaque(int left, int top, int right, int bottom) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> shows_;  // one a block, in rows from the top; empty where every block shows
  // For each block of kOpaqueBlock texels, how many blocks above and to the left of it, itself not counted,
  // are not wholly opaque: a row and a column longer, so that any rectangle of them is counted in four looks.
  int opaque_columns_ = 0;
  int opaque_rows_ = 0;
  std::vector<int> not_opaque_before_;
  // A picture's frames are cut again and again, each the same way.
  mutable std::unordered_map<std::uint64_t, std::pair<engine::Rect, engine::Rect>> cut_;
  mutable std::unordered_map<std::uint64_t, std::pair<engine::Rect, engine::Rect>> cores_;
  mutable std::unordered_map<std::uint64_t, std::pair<engine::Rect, Outline>> hulls_;
};

}  // namespace sdl
