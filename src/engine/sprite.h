#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

// A picture is named as a frame of the cache ("level3.png") or by its path ("Formation/zhen1.png").
// One that does not exist is an Error.
class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(std::string_view image);
  std::string_view Type() const override;

  const std::string& Image() const;
  // Takes the picture's size too. `SetContentSize` afterwards stretches the picture.
  void SetImage(std::string_view image);
  void SetBlend(Blend blend) { Change(blend_, blend); }

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;
  virtual void DrawPicture(Canvas& canvas, const Pen& pen, const Frame& frame) const;
  virtual Size SizeFor(const Frame& frame) const { return frame.size; }

 private:
  const Frame* frame_ = nullptr;
  Blend blend_ = Blend::kNormal;
};

// A picture that keeps its corners and stretches the rest. Without one it draws nothing. Once it has a size,
// it keeps it when the picture changes.
class NinePatch : public Sprite {
 public:
  NinePatch() = default;
  NinePatch(std::string_view image, Size size);
  std::string_view Type() const override;

  // The corners' size in points. The default is a third of the picture each way.
  void SetInsets(Size insets) { Change(insets_, std::optional(insets)); }

 protected:
  void DrawPicture(Canvas& canvas, const Pen& pen, const Frame& frame) const override;
  Size SizeFor(const Frame& frame) const override;

 private:
  std::optional<Size> insets_;
};

// Shows the left part of a picture.
class ProgressBar : public Sprite {
 public:
  explicit ProgressBar(std::string_view image);
  std::string_view Type() const override;

  float Percent() const { return percent_; }
  // Held to 0..100; not a number counts as 0.
  void SetPercent(float percent);

 protected:
  void DrawPicture(Canvas& canvas, const Pen& pen, const Frame& frame) const override;

 private:
  float percent_ = 0;
};

// Shows its children only where a picture, centred on the node, is solid.
class ClippingNode : public Node {
 public:
  ClippingNode(std::string_view stencil, float alpha_threshold);
  std::string_view Type() const override;

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;

 private:
  const Frame* stencil_;
  float alpha_threshold_;
};

// Keeps what is drawn into it, cut to its size.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size);
  std::string_view Type() const override;

  // Draws a node that has no parent, at the node's position.
  void Stamp(const Node& node);

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;

 private:
  DrawList stamps_;                   // in its own coordinates
  std::deque<std::u32string> texts_;  // what the stamps' texts point into
};

}  // namespace engine
