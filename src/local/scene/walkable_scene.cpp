// The world under the game's screens, from a role's entry until the game is stopped.
#include <optional>
#include <random>

#include "engine/log.h"
#include "engine/sprite.h"
#include "local/host.h"
#include "local/realm_link.h"
#include "local/scene/map_scene.h"
#include "local/scene/robots.h"
#include "local/services.h"

namespace local {
namespace {

constexpr int kEntered = 1;
constexpr int kNoMap = 0;

class WalkableScene {
 public:
  explicit WalkableScene(Host& host) : host_(host), dice_(host.GetOptions().seed) {
    host.Realm().Watch("ConnectEnterGameCallback", [this](const Json& arguments) {
      if (arguments.at(0) == kEntered) Start();
    });
    host.OnCommand("CSysStopAndClean", [this](const Json&) { Stop(); });
    host.OnQuery("CSysGetCurrentSceneID", [this](const Json&) { return map_ ? map_->Id() : kNoMap; });

    OnMapCommand("CSysDoChangeScene", [this](const Json& arguments) { Change(arguments.at(1)); });
    OnMapCommand("CSysMoveMyselfToNPC", [this](const Json& arguments) { map_->WalkToNpc(arguments.at(0)); });
    OnMapCommand("CSysMoveMyselfToMap",
                 [this](const Json& arguments) { map_->WalkTowardsMap(arguments.at(0)); });
    OnMapCommand("CSysSetNPCState", [this](const Json& arguments) {
      map_->SetMarker(arguments.at(0), arguments.at(1).get<std::string>());
    });
    OnMapCommand("CSysStartBotMove", [this](const Json& arguments) { robots_.SetMoving(arguments.at(0)); });
    OnMapCommand("CSysCreateRobotForEachHero", [this](const Json&) {
      robots_.Create(host_.GetTables()[tables::Name::Item], map_->Actors());
    });
  }

 private:
  // The command does nothing while there is no map.
  void OnMapCommand(std::string name, std::function<void(const Json&)> handler) {
    host_.OnCommand(std::move(name), [this, handler = std::move(handler)](const Json& arguments) {
      if (map_) handler(arguments);
    });
  }

  void Start() { Enter(host_.Realm().State("CSysGetCurrentSceneID"), std::nullopt); }

  // The realm is told, since a task's walk changes the map without asking it.
  void Change(int map) {
    if (!host_.GetTables()[tables::Name::Scene].Find(map)) {
      return engine::log::Warning("There is no map {}", map);
    }
    Enter(map, map_->Id());
    host_.Realm().Request("SetScene", {map});
  }

  void Enter(int map, std::optional<int> previous_map) {
    Clear();
    map_.emplace(host_, map, previous_map, dice_);
    host_.Notify("EnterSceneCallBack", {map});
  }

  // A player who was thrown out reads why over the title picture, not in a black window.
  void Stop() {
    Clear();
    robots_.SetMoving(false);
    title_ = host_.Scene().Add<engine::Sprite>("ccblogin/title.png");
    title_->SetPosition(engine::kDesignSize.Centre());
  }

  void Clear() {
    if (title_) title_->RemoveFromParent();
    if (map_) map_->Remove();
    map_.reset();
  }

  Host& host_;
  std::mt19937 dice_;
  Robots robots_{dice_};
  std::optional<MapScene> map_;
  engine::Handle<engine::Sprite> title_;
};

}  // namespace

void AddWalkableScene(Host& host) { host.Keep<WalkableScene>(); }

}  // namespace local
