#include "local/realm_link.h"

#include <utility>

#include "engine/log.h"
#include "engine/stage.h"
#include "local/services.h"
#include "local/storage/private_file.h"
#include "native/entry_points.h"

namespace local {
namespace {

constexpr float kPollSeconds = 0.25F;
constexpr float kKickBoxDelay = 2;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::string_view kConnect = "ConnectLoginServer";

engine::Scheduler& Scheduler() { return engine::Stage::Current().GetScheduler(); }

}  // namespace

RealmLink::RealmLink(Host& host) : host_(host) {
  Open();
  host.OnCommand("CSysStopAndClean", [this](const Json&) { Disconnect(); });
  host.OnQuery("CSysGetRandomName", [this](const Json& arguments) {
    return realm_ ? realm_->RandomName(arguments.at(0).get<std::string>()) : "";
  });
  Watch("QuitGameCallback", [this](const Json&) { ReportKicked(); });
  Scheduler().Every(kPollSeconds, [this](float) { Poll(); });
}

void RealmLink::Open() {
  const Options& options = host_.GetOptions();
  try {
    MakePrivateFolders(options.home);
  } catch (const std::system_error& error) {
    engine::log::Warning("{}", error.what());  // the realm names the folder that it cannot use
  }
  try {
    realm_ = std::make_unique<realm::Realm>(
        options.home / "realm.db", host_.GetTables(),
        [&options] { return options.clock() / kMicrosecondsPerSecond; }, options.seed);
  } catch (const realm::OpenError& error) {
    open_error_ = error.what();
    engine::log::Warning("{}", open_error_);
  }
}

bool RealmLink::IsRequest(std::string_view name) { return name.starts_with("CSysNet") || name == kConnect; }

void RealmLink::Request(std::string_view name, const Json& arguments) {
  if (held_) return;
  if (realm_) {
    Receive(realm_->Handle(name, arguments));
  } else if (name == kConnect) {
    ReportUnopened();
  }
}

// There is no game without a realm, so the box leads out.
void RealmLink::ReportUnopened() {
  ShowMessageBox(host_, open_error_, "无法打开存档", [this] { host_.GetDevice().Exit(); });
}

// The game only toasts, which a player who is busy in the other window misses. The box follows and stays.
void RealmLink::ReportKicked() {
  Scheduler().After(kKickBoxDelay, [this] {
    ShowMessageBox(host_, "这个账号已在别处登录，请重新启动游戏。", "已下线",
                   [this] { host_.GetDevice().Exit(); });
  });
}

void RealmLink::Disconnect() {
  inbox_.clear();
  postponed_.clear();
  state_.clear();
  if (realm_) realm_->Disconnect();
}

void RealmLink::Poll() {
  if (!realm_ || held_) return;
  Receive(std::exchange(postponed_, {}));
  Receive(realm_->Poll());
}

void RealmLink::Hold(bool hold) {
  held_ = hold;
  DeliverSoon();
}

Json RealmLink::State(std::string_view query) const {
  const auto found = state_.find(query);
  return found == state_.end() ? Json() : *found;
}

void RealmLink::Watch(std::string message, std::function<void(const Json&)> watcher) {
  watchers_.emplace(std::move(message), std::move(watcher));
}

void RealmLink::Postpone(std::string message, std::function<bool()> busy) {
  busy_for_.insert_or_assign(std::move(message), std::move(busy));
}

std::string RealmLink::IssueReceipt(int reward_id) {
  return realm_ && !held_ ? realm_->IssueReceipt(reward_id) : "";
}

void RealmLink::Receive(std::vector<realm::Message> messages) {
  std::ranges::move(messages, std::back_inserter(inbox_));
  DeliverSoon();
}

void RealmLink::DeliverSoon() {
  if (delivery_due_ || inbox_.empty()) return;
  delivery_due_ = true;
  Scheduler().After(0, [this] {
    delivery_due_ = false;
    // The answers to what these messages make the game ask wait for the next frame.
    for (std::size_t due = inbox_.size(); due > 0 && !held_ && !inbox_.empty(); --due) {
      realm::Message message = std::move(inbox_.front());
      inbox_.pop_front();
      Deliver(std::move(message));
    }
  });
}

// The game's own toast says only that it failed.
void RealmLink::ReportUnsaved(const std::string& reason) {
  if (unsaved_shown_) return;
  unsaved_shown_ = true;
  ShowMessageBox(host_, reason, "没有保存", [this] { unsaved_shown_ = false; });
}

void RealmLink::Deliver(realm::Message message) {
  if (message.name == realm::kStateMessage) return state_.update(message.arguments.at(0));
  if (message.name == realm::kUnsavedMessage) {
    return ReportUnsaved(message.arguments.at(0).get<std::string>());
  }
  if (const auto busy = busy_for_.find(message.name); busy != busy_for_.end() && busy->second()) {
    return postponed_.push_back(std::move(message));
  }
  for (auto [watcher, end] = watchers_.equal_range(message.name); watcher != end; ++watcher) {
    engine::Stage::Current().Dispatch([&call = watcher->second, &message] { call(message.arguments); });
  }
  native::Call(message.name, native::Content(std::move(message.arguments)));
}

}  // namespace local
