#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "realm/database.h"
#include "realm/dice.h"
#include "realm/presence.h"
#include "realm/realm.h"
#include "realm/requests.h"
#include "realm/view.h"

namespace realm {

// The realm without its JSON: runs each request as a transaction and keeps the client up to date.
class Session {
 public:
  // Throws StorageError.
  Session(const std::filesystem::path& file, const Tables& tables, Clock clock, std::uint64_t seed);

  Outbox Handle(std::string_view name, std::span<const Value> arguments);
  Outbox Poll();
  void Disconnect();

  std::string RandomName(std::string_view kind);
  std::string IssueReceipt(int reward_id);

  // Why the last change that could not be stored was lost, once.
  std::optional<StorageError::Cause> TakeUnsaved() { return std::exchange(unsaved_, std::nullopt); }

 private:
  Turn BeginTurn();
  Outbox Run(const Request& request, std::span<const Value> arguments);
  Outbox CatchUp(bool clock_jumped);
  Outbox Kick();

  Database db_;
  const Tables& tables_;
  Clock clock_;
  std::uint64_t seed_;
  Dice dice_;
  Presence presence_;
  Requests requests_;

  Login login_;
  View known_;
  std::int64_t revision_ = 0;  // of the file, at the last poll
  Time polled_at_;
  std::optional<StorageError::Cause> unsaved_;
};

}  // namespace realm
