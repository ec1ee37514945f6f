#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

Layer::Layer() {
  Node::SetContentSize(kDesignSize);
  SetColor({0, 0, 0, 0});
}

std::string_view Layer::Type() const { return "layer"; }

void Layer::Draw(Canvas& canvas, const Pen& pen) const {
  canvas.Fill(pen, RectOf(ContentSize()), GetColor());
  Node::Draw(canvas, pen);
}

}  // namespace engine
