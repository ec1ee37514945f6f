#include "local/scene/map_scene.h"

#include <cmath>

#include "engine/button.h"
#include "engine/stage.h"
#include "local/realm_link.h"

namespace local {
namespace {

enum class Transport { kCopies = 0, kMap = 1 };

constexpr float kRunSpeed = 280;
constexpr float kTalkingDistance = 84;
constexpr float kGateReach = 40;
constexpr Vec2 kBeforeGate{0, -10};
constexpr Vec2 kUnderEveryPopup{1, 1};  // a corner that only a layer over the whole screen blocks
constexpr engine::Color kPlayerNameColor{170, 255, 170};
constexpr engine::Color kNpcNameColor{255, 226, 122};

std::string_view ArtOf(const tables::Row* map) { return map ? map->Text("SrcName") : ""; }

std::string_view ArrivalPoint(int map, std::optional<int> previous_map) {
  if (previous_map == map - 1) return "WestArrival";
  return previous_map == map + 1 ? "EastArrival" : "MiddleArrival";
}

std::string TextOf(const Json& state) { return state.is_string() ? state.get<std::string>() : ""; }

}  // namespace

MapScene::MapScene(Host& host, int map, std::optional<int> previous_map, std::mt19937& dice)
    : host_(host),
      id_(map),
      landscape_(host.Scene().Add<Landscape>(ArtOf(host.GetTables()[tables::Name::Scene].Find(map)), dice)) {
  AddGate("CopyGate", kCopies);
  AddNeighbourGate("WestGate", map - 1);
  AddNeighbourGate("EastGate", map + 1);
  AddPlayer(landscape_->Find(ArrivalPoint(map, previous_map))->Position());
  for (const tables::Row* npc : host.GetTables()[tables::Name::NPC].Where("SceneID", map)) AddNpc(*npc);
  ListenToTheGround();
}

void MapScene::AddGate(std::string_view name, int destination) {
  const auto gate = landscape_->Find<engine::Layout>(name);
  gate->SetZOrder(DepthAt(gate->Position()));
  gates_.push_back({destination, gate->Position() + kBeforeGate});
  const auto area = gate->Find<engine::Button>("TapArea");
  area->SetTag(destination);
  area->SetHandler("SceneGateClick", [this](int map) { WalkTowardsMap(map); });
}

void MapScene::AddNeighbourGate(std::string_view name, int map) {
  const auto gate = landscape_->Find<engine::Layout>(name);
  const tables::Row* neighbour = host_.GetTables()[tables::Name::Scene].Find(map);
  if (!neighbour) return gate->RemoveFromParent();
  gate->Find<engine::Label>("GateName")->SetText(neighbour->Text("Name"));
  AddGate(name, map);
}

void MapScene::AddNpc(const tables::Row& row) {
  const Vec2 place{static_cast<float>(row.Int("X")), static_cast<float>(row.Int("Y"))};
  const auto npc =
      PlaceFigure(Actors(), "SceneNpc", {row.Text("Lookface"), row.Text("Name"), kNpcNameColor}, place);
  npc->Face(player_->Position());
  npc->SetTapHandler("SceneNpcClick", row.Int("ID"), [this](int npc_id) { WalkToNpc(npc_id); });
  npcs_.emplace(row.Int("ID"), npc);
}

void MapScene::AddPlayer(Vec2 place) {
  const std::string skeleton = TextOf(host_.Realm().State("CSysGetMySelfHeadIcon"));
  const std::string name = TextOf(host_.Realm().State("CSysGetMySelfName"));
  player_ = PlaceFigure(Actors(), "ScenePlayer", {skeleton, name, kPlayerNameColor}, place);
  player_->Face(kGround.Centre());
  landscape_->Follow(player_);
}

// A held finger steers.
void MapScene::ListenToTheGround() {
  const auto steer = [this](Vec2 touch) { WalkToPoint(OnGround(Actors().ToLocal(touch))); };
  const auto begin = [steer](Vec2 touch) {
    if (!engine::RectOf(engine::kDesignSize).Contains(touch)) return false;
    steer(touch);
    return true;
  };
  landscape_->SetTouchListener({.began = begin, .moved = steer, .ended = {}});
}

void MapScene::SetMarker(int npc_id, std::string_view marker) {
  if (const auto npc = npcs_.find(npc_id); npc != npcs_.end()) npc->second->SetMarker(marker);
}

void MapScene::WalkToNpc(int npc_id) {
  const auto found = npcs_.find(npc_id);
  if (found == npcs_.end()) return;
  const auto npc = found->second;
  const float side = std::copysign(kTalkingDistance, player_->Position().x - npc->Position().x);
  Walk(npc->Position() + Vec2{side, 0}, [this, npc, npc_id] {
    player_->Face(npc->Position());
    npc->Face(player_->Position());
    host_.Notify("Click_NpcCallBack", {npc_id});
  });
}

void MapScene::WalkTowardsMap(int map) {
  if (map == id_) return;
  const int next = map == kCopies ? kCopies : std::clamp(map, id_ - 1, id_ + 1);
  const auto gate = std::ranges::find(gates_, next, &Gate::destination);
  if (gate != gates_.end()) WalkToPoint(gate->threshold);
}

void MapScene::WalkToPoint(Vec2 goal) {
  landscape_->MarkGoal(goal);
  Walk(goal, [this] { UseGateUnderfoot(); });
}

// A player who has opened a screen or a popup on the way is not pulled out of it.
void MapScene::Walk(Vec2 goal, std::function<void()> on_arrival) {
  player_->WalkTo(goal, kRunSpeed, [on_arrival = std::move(on_arrival)] {
    if (!engine::Stage::Current().Blocked(kUnderEveryPopup)) on_arrival();
  });
}

void MapScene::UseGateUnderfoot() {
  for (const Gate& gate : gates_) {
    if ((gate.threshold - player_->Position()).Length() > kGateReach) continue;
    const Transport kind = gate.destination == kCopies ? Transport::kCopies : Transport::kMap;
    host_.Notify("OnEventTransportCallBack", {kind, gate.destination});
  }
}

}  // namespace local
