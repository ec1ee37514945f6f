#pragma once

#include <random>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace local {

// Petals, leaves or snow that drift down across the screen. One node draws them all.
class Weather : public engine::Node {
 public:
  Weather(const engine::Frame& picture, std::mt19937& dice);

  // How far the camera has moved; the nearer a flake is, the more it shifts.
  void SetScroll(float scroll) { scroll_ = scroll; }

 protected:
  void Draw(engine::Canvas& canvas, const engine::Pen& pen) const override;
  void Tick(float seconds) override;
  float SecondsToNextTick() const override;
  bool TicksOnItsOwn() const override { return true; }

 private:
  struct Flake {
    engine::Vec2 place;
    float nearness;  // scales its size and its speed
    float sway;      // in radians
  };

  const engine::Frame& picture_;
  std::vector<Flake> flakes_;
  float scroll_ = 0;
};

}  // namespace local
