#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout.h"
#include "local/layer.h"
#include "tables/tables.h"

namespace local {

using native::Json;

class RealmLink;

// The local layer: a switchboard from the names of native calls to the services that carry them out.
class Host final : public Layer {
 public:
  Host(Options options, engine::Device& device);
  ~Host() override;

  void Send(std::string_view name, const Json& arguments) override;
  Json Ask(std::string_view name, const Json& arguments) override;
  engine::Ref<engine::Node> Create(std::string_view name, const Json& arguments) override;
  void Command(std::string_view name, engine::Node& node, const Json& arguments) override;
  native::Storage& Settings() override { return *settings_; }
  native::Storage& Credentials() override { return *credentials_; }
  void HoldRealm(bool hold) override;
  void Forestall(std::string_view entry_point) override;

  // For the services. Handlers get the call's arguments, typed as in native/calls.h. Several may take one
  // command.
  void OnCommand(std::string name, std::function<void(const Json&)> handler);
  void OnQuery(std::string name, std::function<Json(const Json&)> handler);
  void OnCreate(std::string name, std::function<engine::Ref<engine::Node>(const Json&)> handler);
  void OnNodeCommand(std::string name, std::function<void(engine::Node&, const Json&)> handler);
  void OnForestalled(std::string entry_point, std::function<void()> stop);

  // Makes a service's state, which lives as long as the host.
  template <class Service>
  Service& Keep() {
    auto service = std::make_shared<Service>(*this);
    services_.push_back(service);
    return *service;
  }

  // Calls an entry point in a later frame. Notices keep their order.
  void Notify(std::string entry_point, Json arguments = Json::array());

  // The root scene. The game's screens lie on it at z-order 2.
  engine::Node& Scene() { return *scene_; }
  // Shows a layout of the layer's own above all of the game.
  engine::Handle<engine::Layout> ShowSheet(std::string_view layout);

  const Options& GetOptions() const { return options_; }
  engine::Device& GetDevice() { return device_; }
  const tables::Tables& GetTables() const { return tables_; }
  RealmLink& Realm() { return *realm_; }

 private:
  template <class Handler>
  using ByName = std::map<std::string, Handler, std::less<>>;

  void DeliverNotices();

  Options options_;
  engine::Device& device_;
  tables::Tables tables_;
  std::unique_ptr<native::Storage> settings_;
  std::unique_ptr<native::Storage> credentials_;
  engine::Ref<engine::Node> scene_ = engine::Make<engine::Node>();
  std::unique_ptr<RealmLink> realm_;
  std::vector<std::shared_ptr<void>> services_;

  ByName<std::vector<std::function<void(const Json&)>>> commands_;
  ByName<std::function<Json(const Json&)>> queries_;
  ByName<std::function<engine::Ref<engine::Node>(const Json&)>> makers_;
  ByName<std::function<void(engine::Node&, const Json&)>> node_commands_;
  ByName<std::function<void()>> stops_;
  std::deque<std::pair<std::string, Json>> notices_;
};

}  // namespace local
