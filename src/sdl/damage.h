#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <span>
#include <vector>

namespace sdl {

// Folds a value into a fingerprint. The order of the values matters.
constexpr std::uint64_t Mix(std::uint64_t fingerprint, std::uint64_t value) {
  const std::uint64_t product = (fingerprint ^ value) * 0x9E3779B97F4A7C15;
  return product ^ (product >> 29U);
}

// The rectangles, or boxes round groups of them, at most `most` in all: the pair whose box adds the least
// area is joined first. The boxes may overlap.
std::vector<SDL_Rect> Gathered(std::span<const SDL_Rect> rects, std::size_t most);

// Finds where a frame differs from the one before. The window is cut into tiles, and each tile keeps a
// fingerprint of all that is drawn on it.
class Damage {
 public:
  void BeginFrame(SDL_Point size);
  // The next frame differs everywhere.
  void Forget() { tiles_.clear(); }
  // In drawing order. `box` lies inside the window.
  void Add(SDL_Rect box, std::uint64_t fingerprint);
  // The same, for a polygon that `box` holds: only the tiles that it reaches, row by row. A turned picture
  // reaches far fewer than its box.
  void Add(SDL_Rect box, std::span<const SDL_FPoint> polygon, std::uint64_t fingerprint);
  // What is drawn over all of `hidden` hides what was drawn there before: the tiles that it holds whole then
  // look only at what is drawn from `fingerprint` on.
  void Hide(SDL_Rect hidden, std::uint64_t fingerprint);
  // They do not overlap, and lie inside the window. After a change of size they cover it.
  std::vector<SDL_Rect> Changes() const;

 private:
  bool Changed(int column, int row) const;

  SDL_Point size_{};
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> tiles_;
  std::vector<std::uint64_t> earlier_tiles_;
};

}  // namespace sdl
