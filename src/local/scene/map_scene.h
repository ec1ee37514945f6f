#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "local/host.h"
#include "local/scene/figure.h"
#include "local/scene/landscape.h"

namespace local {

// The map that the player is on, with its people and gates.
class MapScene {
 public:
  // Where a copy gate leads.
  static constexpr int kCopies = 0;

  // A player who comes from a neighbouring map appears by its gate.
  MapScene(Host& host, int map, std::optional<int> previous_map, std::mt19937& dice);
  MapScene(const MapScene&) = delete;
  MapScene& operator=(const MapScene&) = delete;

  int Id() const { return id_; }
  engine::Node& Actors() const { return landscape_->Actors(); }
  // Takes the map off the screen. Its nodes call back into this object, so do it before letting go.
  void Remove() { landscape_->RemoveFromParent(); }

  // An NPC who is not on this map is ignored.
  void SetMarker(int npc_id, std::string_view marker);
  void WalkToNpc(int npc_id);
  // Through the gate that leads that way.
  void WalkTowardsMap(int map);

 private:
  struct Gate {
    int destination;
    Vec2 threshold;
  };

  void AddGate(std::string_view name, int destination);
  void AddNeighbourGate(std::string_view name, int map);
  void AddNpc(const tables::Row& row);
  void AddPlayer(Vec2 place);
  void ListenToTheGround();

  void Walk(Vec2 goal, std::function<void()> on_arrival);
  void WalkToPoint(Vec2 goal);
  void UseGateUnderfoot();

  Host& host_;
  int id_;
  engine::Handle<Landscape> landscape_;
  engine::Handle<Figure> player_;
  std::map<int, engine::Handle<Figure>> npcs_;
  std::vector<Gate> gates_;
};

}  // namespace local
