#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/layout.h"
#include "engine/skeleton.h"
#include "local/scene/ground.h"

namespace local {

// Somebody on the map: the player, an NPC or a robot. Its position is that of its feet.
class Figure : public engine::Node {
 public:
  struct Look {
    std::string_view skeleton;
    std::string_view name;
    engine::Color name_color;
  };

  Figure(const Look& look, Vec2 place);

  // Gives up any earlier walk. `on_arrival` runs in a later frame, even if there is no way to go.
  void WalkTo(Vec2 goal, float speed, std::function<void()> on_arrival = {});
  void Stop();
  void Face(Vec2 point);

  // A frame's name without its extension. One that does not exist takes the marker away.
  void SetMarker(std::string_view marker);
  void SetTapHandler(std::string name, int tag, std::function<void(int)> on_tap);

 protected:
  void Tick(float seconds) override;

 private:
  struct Walk {
    Vec2 goal;
    float speed;
    std::function<void()> on_arrival;
  };

  void StandAt(Vec2 place);

  engine::Handle<engine::Skeleton> body_;
  engine::Handle<engine::Layout> trimmings_;
  std::optional<Walk> walk_;
};

// Adds a figure to the map's actors, at its depth among them.
engine::Handle<Figure> PlaceFigure(engine::Node& actors, std::string node_name, const Figure::Look& look,
                                   Vec2 place);

}  // namespace local
