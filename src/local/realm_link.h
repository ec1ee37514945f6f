#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "local/host.h"
#include "realm/message.h"
#include "realm/realm.h"

namespace local {

// Stands where a network connection would: requests go to the realm, and what it says reaches the game in a
// later frame, in order.
class RealmLink {
 public:
  explicit RealmLink(Host& host);

  static bool IsRequest(std::string_view name);
  void Request(std::string_view name, const Json& arguments);
  void Hold(bool hold);
  bool Held() const { return held_; }

  // What the realm last said that a query answers, or null.
  Json State(std::string_view query) const;
  // `watcher` gets a message's arguments just before the game does.
  void Watch(std::string message, std::function<void(const Json&)> watcher);
  // Keeps that message back for as long as `busy` says so. The messages behind it go ahead.
  void Postpone(std::string message, std::function<bool()> busy);

  // Empty when the realm cannot give one.
  std::string IssueReceipt(int reward_id);

 private:
  void Open();
  void ReportUnopened();
  void ReportKicked();
  void ReportUnsaved(const std::string& reason);
  void Disconnect();
  void Poll();
  void Receive(std::vector<realm::Message> messages);
  void DeliverSoon();
  void Deliver(realm::Message message);

  Host& host_;
  std::unique_ptr<realm::Realm> realm_;  // null when its file cannot be opened
  std::string open_error_;
  bool held_ = false;
  bool delivery_due_ = false;
  bool unsaved_shown_ = false;  // one box at a time, however many requests fail
  std::deque<realm::Message> inbox_;
  Json state_ = Json::object();
  std::multimap<std::string, std::function<void(const Json&)>> watchers_;
  std::map<std::string, std::function<bool()>> busy_for_;
  std::vector<realm::Message> postponed_;
};

}  // namespace local
