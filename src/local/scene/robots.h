#pragma once

#include <random>
#include <vector>

#include "local/scene/figure.h"
#include "tables/tables.h"

namespace local {

// The crowd of the chat's test commands. It exists on this client only, and stays behind with its map.
class Robots {
 public:
  explicit Robots(std::mt19937& dice) : dice_(dice) {}

  // One for each figure that a hero has, in place of any earlier ones.
  void Create(const tables::Table& items, engine::Node& parent);
  void SetMoving(bool moving);

 private:
  Vec2 AnyPlace();
  void Roam(Figure& robot);

  std::mt19937& dice_;
  std::vector<engine::Handle<Figure>> robots_;
  bool moving_ = false;
};

}  // namespace local
