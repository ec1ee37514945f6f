#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "sdl/polygon.h"
#include "sdl/viewport.h"

namespace sdl {

// SDL's renderer has no stencil buffer. Stencil pictures are convex, so geometry is cut to their outline.
class Mask {
 public:
  // The outline is in pixels. What the mask lets through fades out over its last `feather` pixels.
  Mask(const Outline& outline, float feather);

  // Adds the pieces of the polygon that show.
  void Cut(const Polygon& polygon, std::vector<Polygon>& pieces) const;

 private:
  Outline outer_;
  Outline inner_;
};

// Traces the outline of each stencil picture once.
class StencilOutlines {
 public:
  // In pixels. Empty when nothing shows through the stencil.
  Outline Find(const engine::PushStencil& command, const Viewport& viewport);

 private:
  const Outline& UnitOutline(const engine::PushStencil& command);

  // By texture, the picture's place in it, and threshold.
  using Key = std::tuple<const engine::Texture*, float, float, float, float, float>;
  std::map<Key, Outline> outlines_;
};

}  // namespace sdl
