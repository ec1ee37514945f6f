#pragma once

#include <random>
#include <string_view>

#include "engine/layout.h"
#include "local/scene/ground.h"
#include "local/scene/weather.h"

namespace local {

// A map's pictures, and the camera on them.
class Landscape : public engine::Node {
 public:
  // `art` is the stem of the pictures' names. The first land's stand in for any that are missing.
  Landscape(std::string_view art, std::mt19937& dice);

  // A named node of "maps/Map".
  template <class T = engine::Node>
  engine::Handle<T> Find(std::string_view name) const {
    return layout_->Find<T>(name);
  }
  // The parent of all that stands on the ground, in the map's coordinates.
  engine::Node& Actors() const { return *Find("Actors"); }

  // The camera jumps to the node, and glides after it from then on.
  void Follow(engine::Handle<engine::Node> subject);
  void MarkGoal(Vec2 goal);

 protected:
  void Tick(float seconds) override;
  float SecondsToNextTick() const override;

 private:
  float WantedScroll() const;
  void ScrollTo(float scroll);

  engine::Handle<engine::Layout> layout_;
  engine::Handle<engine::Node> far_;
  engine::Handle<engine::Node> near_;
  engine::Handle<Weather> weather_;
  engine::Handle<engine::Node> subject_;
  float scroll_ = 0;
};

}  // namespace local
