#pragma once

#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

// A picture is named as a frame of the cache ("level3.png") or by its path ("Formation/zhen1.png").
// One that does not exist is an Error.
class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view image);
  std::string_view Type() const override;

  const std::string& Image() const;
  // Takes the picture's size too. `SetContentSize` afterwards stretches the picture.
  void SetImage(std::string_view image);
  void SetBlend(Blend blend);
};

// A picture that keeps its corners and stretches the rest. Without one it draws nothing.
class NinePatch : public Sprite {
 public:
  NinePatch() = default;
  NinePatch(std::string_view image, Size size);
  std::string_view Type() const override;

  // The corners' size in points. The default is a third of the picture each way.
  void SetInsets(Size insets);
};

// Shows the left part of a picture.
class ProgressBar : public Sprite {
 public:
  explicit ProgressBar(std::string_view image);
  std::string_view Type() const override;

  float Percent() const;
  // Held to 0..100; not a number counts as 0.
  void SetPercent(float percent);
};

// Shows its children only where a picture, centred on the node, is solid.
class ClippingNode : public Node {
 public:
  ClippingNode(std::string_view stencil, float alpha_threshold);
  std::string_view Type() const override;
};

// Keeps what is drawn into it, cut to its size.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size);
  std::string_view Type() const override;

  // Draws a node that has no parent, at the node's position.
  void Stamp(const Node& node);
};

}  // namespace engine
