#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/node.h"
#include "native/storage.h"

namespace native {

using Json = nlohmann::json;

// The native game layer. Every call of calls.h leaves through one of these, under its own name and with its
// arguments as a JSON array. Answers and end notifications come back through `Call` (entry_points.h), never
// inside the call that asked for them.
class Layer {
 public:
  virtual ~Layer() = default;

  // A request or a command.
  virtual void Send(std::string_view name, const Json& arguments) = 0;
  // A query. Null stands for no answer.
  virtual Json Ask(std::string_view name, const Json& arguments) = 0;
  // A call that makes a node. Null when none can be made.
  virtual engine::Ref<engine::Node> Create(std::string_view name, const Json& arguments) = 0;
  // A command whose first argument is a node; `arguments` are the others.
  virtual void Command(std::string_view name, engine::Node& node, const Json& arguments) = 0;

  virtual Storage& Settings() = 0;
  // Protected storage.
  virtual Storage& Credentials() = 0;
};

// Makes `layer` the one that the calls reach, and forgets all entry points.
void Install(Layer& layer);
Layer& Installed();

}  // namespace native
