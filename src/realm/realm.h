#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tables {
class Tables;
}

namespace realm {

struct Message;  // realm/message.h
class Session;

// The file is damaged, newer than this program or cannot be opened. The text says why and names it, for the
// player.
struct OpenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Seconds since 1970, UTC.
using Clock = std::function<std::int64_t()>;

// One client's connection to the embedded login and game server. Several may share one file.
class Realm {
 public:
  // Creates the file, readable by its owner alone, when it is missing. Throws OpenError, and then leaves the
  // file as it is.
  Realm(const std::filesystem::path& file, const tables::Tables& tables, Clock clock, std::uint64_t seed);
  ~Realm();

  // Runs one request as one transaction. The result, in the order the client must see it: changed state and
  // lists, the answer, then pushes; last, when a change could not be stored, why (kUnsavedMessage). An
  // unknown request is logged and gets nothing.
  std::vector<Message> Handle(std::string_view request, const nlohmann::json& arguments);

  // What other players and the passing of time have for this client. Call it a few times a second; it is
  // cheap when there is nothing. It also copies the commits since the last poll into the main file, which
  // then holds them by itself.
  std::vector<Message> Poll();

  // Takes the role offline and forgets the login.
  void Disconnect();

  // A role name that is free on the server of the login. The kind "F" gives a woman's, any other a man's.
  std::string RandomName(std::string_view kind);

  // The sandbox's stand-in for a payment service: a receipt that "CSysNetPayment" honours once, for this role
  // and this pack. `reward_id` is the one the client gave to "CSysPay"; the request names the pack by the
  // same id or, for an App Store pack, by its goods number. Empty, and so worthless, when it cannot be
  // recorded.
  std::string IssueReceipt(int reward_id);

 private:
  std::vector<Message> WithUnsaved(std::vector<Message> messages);

  std::filesystem::path file_;
  std::unique_ptr<Session> session_;
};

}  // namespace realm
