#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// A figure or an effect from `skeletons/<name>.xml`, standing on the node's position. See docs/art.md.
class Skeleton : public Node {
 public:
  static bool Exists(std::string_view name);

  // One that is missing or malformed is an Error.
  explicit Skeleton(std::string_view name);
  std::string_view Type() const override;

  // Starts an animation and returns whether there is one of that name. `on_end` runs once, when its first pass
  // ends, unless another animation was started before that. The node's colour tints every bone.
  bool Play(std::string_view animation, std::function<void()> on_end = {});
  const std::string& Animation() const;
  void SetSpeed(float factor);
  // How tall the figure stands, in points.
  float Height() const;
};

}  // namespace engine
