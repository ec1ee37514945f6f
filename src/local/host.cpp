/*
 * Routes native calls by name to the handlers that services registered, and hands the rest of the
 * requests and queries to the realm link. Opening the layer builds the host first and then lets
 * the services register on it. Traffic the other way, from services to the game's entry points, is
 * queued and delivered from the scheduler.
 */
#include "local/host.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "local/paths.h"
#include "local/realm_link.h"
#include "local/services.h"
#include "local/storage.h"
#include "native/entry_points.h"

namespace local {
namespace {

// Above the game's screens, which lie at 2.
constexpr int kSheetZ = 10;

template <class Handlers>
const typename Handlers::mapped_type* Find(const Handlers& handlers, std::string_view name) {
  const auto found = handlers.find(name);
  if (found != handlers.end()) return &found->second;
  engine::log::Warning("The local layer has no call {}", name);
  return nullptr;
}

}  // namespace

std::unique_ptr<Layer> OpenLayer(const Options& options, engine::Device& device) {
  auto host = std::make_unique<Host>(options, device);
  AddTableQueries(*host);
  // The animation and soldier handlers share this one battlefield, and it lives as long as any of
  // them holds it.
  const auto field = std::make_shared<Battlefield>();
  AddAnimations(*host, field);
  AddSoldiers(*host, field);
  AddDeviceCalls(*host);
  AddMessageBox(*host);
  AddPaymentSheet(*host);
  AddWalkableScene(*host);
  AddResourceLoader(*host);
  AddChannelLogin(*host);
  return host;
}

Host::Host(Options options, engine::Device& device)
    : options_(std::move(options)),
      device_(device),
      tables_(ResourceFolders().back() / "data", options_.replacement_tables),
      settings_(OpenSettings(ProfileFolder(options_))),
      credentials_(OpenCredentials(ProfileFolder(options_), options_.use_keyring)) {
  scene_->SetContentSize(engine::kDesignSize);
  OnCreate("CWarGameScene", [this](const Json&) { return scene_; });
  // The link is given the whole host, so it is made last. Until this assignment is done, Realm()
  // has nothing to refer to.
  realm_ = std::make_unique<RealmLink>(*this);
}

// Defined here because the header only declares RealmLink, and unique_ptr needs the full type to
// delete it.
Host::~Host() = default;

void Host::Send(std::string_view name, const Json& arguments) {
  // Realm requests are sorted out first, so a command registered under a request's name would not
  // be reached from here.
  if (RealmLink::IsRequest(name)) return realm_->Request(name, arguments);
  if (const auto* handlers = Find(commands_, name)) {
    // Handlers run in the order they were registered. One must not register another under the same
    // name while it runs, as the vector may move.
    for (const auto& handler : *handlers) handler(arguments);
  }
}

Json Host::Ask(std::string_view name, const Json& arguments) {
  const auto query = queries_.find(name);
  // A query without a handler is a question about the realm's state, not a mistake, so this does
  // without Find and its warning.
  return query == queries_.end() ? realm_->State(name) : query->second(arguments);
}

engine::Ref<engine::Node> Host::Create(std::string_view name, const Json& arguments) {
  const auto* maker = Find(makers_, name);
  return maker ? (*maker)(arguments) : nullptr;
}

void Host::Command(std::string_view name, engine::Node& node, const Json& arguments) {
  if (const auto* handler = Find(node_commands_, name)) (*handler)(node, arguments);
}

void Host::HoldRealm(bool hold) { realm_->Hold(hold); }

void Host::Forestall(std::string_view entry_point) {
  if (const auto stop = stops_.find(entry_point); stop != stops_.end()) stop->second();
}

void Host::OnCommand(std::string name, std::function<void(const Json&)> handler) {
  commands_[std::move(name)].push_back(std::move(handler));
}

void Host::OnQuery(std::string name, std::function<Json(const Json&)> handler) {
  // A second registration replaces the first, whereas commands collect their handlers.
  queries_[std::move(name)] = std::move(handler);
}

void Host::OnCreate(std::string name, std::function<engine::Ref<engine::Node>(const Json&)> handler) {
  makers_[std::move(name)] = std::move(handler);
}

void Host::OnNodeCommand(std::string name, std::function<void(engine::Node&, const Json&)> handler) {
  node_commands_[std::move(name)] = std::move(handler);
}

void Host::OnForestalled(std::string entry_point, std::function<void()> stop) {
  stops_[std::move(entry_point)] = std::move(stop);
}

void Host::Notify(std::string entry_point, Json arguments) {
  // Only the notice that finds the queue empty schedules a delivery. Three notices in a row make
  // one delivery with three calls.
  if (notices_.empty()) engine::Stage::Current().GetScheduler().After(0, [this] { DeliverNotices(); });
  notices_.emplace_back(std::move(entry_point), std::move(arguments));
}

void Host::DeliverNotices() {
  // The queue is emptied before the calls, so a notice sent by an entry point does not disturb
  // this loop. It finds the queue empty and schedules the next delivery.
  for (auto& [entry_point, arguments] : std::exchange(notices_, {})) {
    native::Call(entry_point, native::Content(std::move(arguments)));
  }
}

engine::Handle<engine::Layout> Host::ShowSheet(std::string_view layout) {
  return scene_->AddChild(engine::Layout::Load(layout), kSheetZ);
}

}  // namespace local
