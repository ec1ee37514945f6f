/*
 * Connects the host's soldier commands to Soldier. Creation, actions, blood and speed arrive as
 * JSON arguments taken by position, and an action's end goes back as a native call by name. The
 * handlers that need the battlefield share ownership of it, so it lives as long as they do.
 */
#include "local/host.h"
#include "local/realm_link.h"
#include "local/services.h"
#include "local/soldier.h"
#include "native/entry_points.h"

namespace local {
namespace {

constexpr int kEnemySide = 1;
constexpr int kFinishingHit = 1;

// The arguments run: x, y, side, title, greatest hit points, present hit points, model.
engine::Ref<engine::Node> CreateSoldier(const Json& arguments, std::shared_ptr<Battlefield> field) {
  const Soldier::Look look{.enemy = arguments.at(2) == kEnemySide,
                           .title = arguments.at(3),
                           .model = arguments.at(6),
                           .max_hp = arguments.at(4),
                           .hp = arguments.at(5)};
  return Soldier::Create(look, {arguments.at(0), arguments.at(1)}, std::move(field));
}

void ExecuteAction(engine::Node& node, const Json& arguments) {
  // Casting to a reference throws std::bad_cast if the node is not a soldier.
  auto& soldier = dynamic_cast<Soldier&>(node);
  // The name is copied out, since the callback runs after the arguments may be gone.
  const auto on_end = [name = arguments.at(3).get<std::string>()] { native::Call(name); };
  if (arguments.at(0) == "attack") {
    soldier.Attack({arguments.at(1).at("x"), arguments.at(1).at("y")}, on_end);
  } else {
    soldier.Recoil(on_end);
  }
}

}  // namespace

void AddSoldiers(Host& host, const std::shared_ptr<Battlefield>& field) {
  host.OnCreate("CSysCreateSoldier",
                [field](const Json& arguments) { return CreateSoldier(arguments, field); });
  host.OnNodeCommand("CSysExecuteAction", ExecuteAction);
  host.OnNodeCommand("CSysSetBlood", [](engine::Node& node, const Json& arguments) {
    dynamic_cast<Soldier&>(node).LoseBlood(arguments.at(0), arguments.at(1) == kFinishingHit);
  });
  host.OnCommand("CSysSetSoldierAnimationSpeed",
                 [field](const Json& arguments) { field->speed = arguments.at(0); });
  // A level comes with the answer that starts the fight, and its celebration would give the win away.
  host.Realm().Postpone("NetResponseUpgradeCallBack", [field] { return field->soldiers > 0; });
}

}  // namespace local
