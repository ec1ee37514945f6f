/*
 * Draws nodes made of pictures: plain, nine-patch, partly filled, used as a stencil, or stamped
 * from other nodes. Sprite::Draw deals with a missing frame and the blend, then leaves the
 * painting to DrawPicture, which the derived classes replace. SizeFor lets them choose the size
 * that a new picture brings.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/error.h"
#include "engine/stage.h"

namespace engine {

Sprite::Sprite() { SetAnchor(kCentreAnchor); }

Sprite::Sprite(std::string_view image) : frame_(Stage::Current().GetAssets().Picture(image)) {
  SetAnchor(kCentreAnchor);
  // Virtual calls do not reach a derived class from here, so a patch sets its own size in its
  // constructor afterwards.
  if (frame_ != nullptr) Node::SetContentSize(frame_->size);
}

std::string_view Sprite::Type() const { return "sprite"; }

const std::string& Sprite::Image() const { return NameOf(frame_); }

void Sprite::SetImage(std::string_view image) {
  Change(frame_, Stage::Current().GetAssets().Picture(image));
  // Without a frame the node keeps the size it had.
  if (frame_ != nullptr) SetContentSize(SizeFor(*frame_));
}

void Sprite::Draw(Canvas& canvas, const Pen& pen) const {
  // The blend is put on a copy of the pen, and Node::Draw below gets the original one.
  if (frame_ != nullptr) DrawPicture(canvas, {pen.transform, pen.opacity, pen.brightness, blend_}, *frame_);
  Node::Draw(canvas, pen);
}

void Sprite::DrawPicture(Canvas& canvas, const Pen& pen, const Frame& frame) const {
  canvas.Picture(pen, frame, RectOf(ContentSize()), GetColor());
}

NinePatch::NinePatch(std::string_view image, Size size) : Sprite(image) { Node::SetContentSize(size); }

std::string_view NinePatch::Type() const { return "patch"; }

Size NinePatch::SizeFor(const Frame& frame) const {
  // A zero size counts as not set yet, so a patch made without a picture takes the size of its
  // first one.
  return ContentSize() == Size{} ? frame.size : ContentSize();
}

void NinePatch::DrawPicture(Canvas& canvas, const Pen& pen, const Frame& frame) const {
  canvas.NinePatch(pen, frame, ContentSize(), insets_, GetColor());
}

ProgressBar::ProgressBar(std::string_view image) : Sprite(image) {}

std::string_view ProgressBar::Type() const { return "progress"; }

// Not a number fails `percent > 0` and so never reaches std::min.
void ProgressBar::SetPercent(float percent) { Change(percent_, percent > 0 ? std::min(percent, 100.F) : 0); }

// Source and target are cut by the same share, so the picture is not squeezed: at 40 percent, 200
// pixels on 100 points become 80 on 40.
void ProgressBar::DrawPicture(Canvas& canvas, const Pen& pen, const Frame& frame) const {
  Rect pixels = frame.pixels;
  Rect rect = RectOf(ContentSize());
  pixels.width *= percent_ / 100;
  rect.width *= percent_ / 100;
  canvas.Quad(pen, frame.texture, pixels, rect, GetColor());
}

ClippingNode::ClippingNode(std::string_view stencil, float alpha_threshold)
    : stencil_(Stage::Current().GetAssets().Picture(stencil)), alpha_threshold_(alpha_threshold) {
  // Draw uses the stencil without a check and relies on this one.
  if (stencil_ == nullptr) throw Error("a clipping node needs a stencil");
  SetAnchor(kCentreAnchor);
}

std::string_view ClippingNode::Type() const { return "clip"; }

void ClippingNode::Draw(Canvas& canvas, const Pen& pen) const {
  // A stencil of 60 by 40 in a node of 100 by 100 starts at 20, 30. One larger than the node
  // starts at negative coordinates.
  const Vec2 corner = ContentSize().Centre() - stencil_->size.Centre();
  const Rect rect{corner.x, corner.y, stencil_->size.width, stencil_->size.height};
  canvas.Stencilled(pen, *stencil_, rect, alpha_threshold_, [&] { Node::Draw(canvas, pen); });
}

RenderTexture::RenderTexture(Size size) {
  SetAnchor(kCentreAnchor);
  Node::SetContentSize(size);
}

std::string_view RenderTexture::Type() const { return "texture"; }

// It keeps the commands and not their pixels, so stamped text stays sharp at any window size.
void RenderTexture::Stamp(const Node& node) {
  DrawList commands;
  Canvas canvas(commands, RectOf(ContentSize()));
  node.Render(canvas, {});
  for (DrawCommand& command : commands) {
    // The command only points at its text, which belongs to the stamped node and may go before the
    // stamp does. The copy lives in a deque because adding at its end leaves the earlier strings
    // in place, whereas a growing vector could move them and break older stamps.
    if (auto* line = std::get_if<DrawText>(&command)) line->text = texts_.emplace_back(line->text);
    stamps_.push_back(command);
  }
  Invalidate();
}

void RenderTexture::Draw(Canvas& canvas, const Pen& pen) const {
  // Stamps add up and are replayed in full on each draw, moved and faded by the pen of that
  // moment.
  canvas.Clipped(pen, RectOf(ContentSize()), [&] { canvas.Replay(pen, stamps_); });
  Node::Draw(canvas, pen);
}

}  // namespace engine
