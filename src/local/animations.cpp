#include "engine/log.h"
#include "engine/skeleton.h"
#include "local/host.h"
#include "local/services.h"
#include "native/entry_points.h"

namespace local {
namespace {

using engine::Skeleton;

constexpr std::string_view kFinisherPrefix = "fx_over_";

engine::Ref<engine::Node> CreateActionNode(const std::string& name) {
  if (Skeleton::Exists(name)) return engine::Make<Skeleton>(name);
  engine::log::Warning("There is no skeleton \"{}\"", name);
  return nullptr;
}

// Whoever waits for the end of something that does not exist is told at once, rather than never.
template <class Player>
void Play(Host& host, engine::Node& node, const std::string& name, const std::string& on_end,
          const Json& report) {
  const auto notify = [on_end, report] { native::Call(on_end, native::Content(report)); };
  if (dynamic_cast<Player&>(node).Play(name, notify)) return;
  engine::log::Warning("There is no animation \"{}\"", name);
  host.Notify(on_end, report);
}

}  // namespace

void AddAnimations(Host& host, const std::shared_ptr<Battlefield>& field) {
  host.OnCreate("CSysCreateActionNode", [field](const Json& arguments) {
    const auto name = arguments.at(0).get<std::string>();
    auto node = CreateActionNode(name);
    // An attack does not say what kind it is, but its effect is made just before it.
    field->finisher_due = node && name.starts_with(kFinisherPrefix);
    return node;
  });
  host.OnNodeCommand("CSysPlayAnimation", [&host, field](engine::Node& node, const Json& arguments) {
    if (arguments.size() == 1) {
      dynamic_cast<Skeleton&>(node).Play(arguments.at(0).get<std::string>());
    } else {
      // Only battle effects are played with an id. They keep pace with the soldiers.
      node.SetUpdate(
          [&effect = dynamic_cast<Skeleton&>(node), field](float) { effect.SetSpeed(field->Pace()); });
      Play<Skeleton>(host, node, arguments.at(1), arguments.at(2), Json::array({arguments.at(0)}));
    }
  });
  host.OnNodeCommand("CSysPlayAction", [&host](engine::Node& node, const Json& arguments) {
    Play<engine::Layout>(host, node, arguments.at(0), arguments.at(1), Json::array());
  });
}

}  // namespace local
