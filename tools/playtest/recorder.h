#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "native/layer.h"

namespace playtest {

using native::Json;

// Stands between the game and its native layer: records what is sent, and answers stubbed queries itself.
class Recorder final : public native::Layer {
 public:
  explicit Recorder(native::Layer& layer) : layer_(layer) {}

  void Send(std::string_view name, const Json& arguments) override;
  Json Ask(std::string_view name, const Json& arguments) override;
  engine::Ref<engine::Node> Create(std::string_view name, const Json& arguments) override;
  void Command(std::string_view name, engine::Node& node, const Json& arguments) override;
  native::Storage& Settings() override { return layer_.Settings(); }
  native::Storage& Credentials() override { return layer_.Credentials(); }

  void Stub(const std::string& query, Json answer) { stubs_[query] = std::move(answer); }
  // Everything since the last call.
  Json TakeSent() { return std::exchange(sent_, Json::array()); }

 private:
  Json& Record(std::string_view name, const Json& arguments);
  void Mask(Json& call);

  native::Layer& layer_;
  Json stubs_ = Json::object();
  Json sent_ = Json::array();
  std::set<std::string> platform_ids_;
};

}  // namespace playtest
