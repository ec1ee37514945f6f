/*
 * Fills a rectangle with one colour, at first with zero alpha over the design size, and tells
 * whether that fill hides or dims everything behind it.
 */
#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

Layer::Layer() {
  Node::SetContentSize(kDesignSize);
  SetColor({0, 0, 0, 0});
}

std::string_view Layer::Type() const { return "layer"; }

bool Layer::HidesAllBehind() const {
  constexpr Rect kScreen = RectOf(kDesignSize);
  // The intersection equals the screen only when the layer covers all of it.
  return blocking_ && GetColor().a == Color().a && ScreenBox().Intersection(kScreen) == kScreen;
}

bool Layer::DimsAllBehind() const {
  constexpr Rect kScreen = RectOf(kDesignSize);
  return (blocking_ || dims_) && GetColor().a > 0 && ScreenBox().Intersection(kScreen) == kScreen;
}

void Layer::Draw(Canvas& canvas, const Pen& pen) const {
  canvas.Fill(pen, RectOf(ContentSize()), GetColor());
  Node::Draw(canvas, pen);
}

}  // namespace engine
