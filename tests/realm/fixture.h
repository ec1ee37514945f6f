#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "realm/database.h"
#include "realm/message.h"
#include "realm/realm.h"
#include "realm/role.h"
#include "realm/status.h"
#include "tables/tables.h"

namespace realm {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Time kHour = 3600;
inline constexpr Time kDay = 24 * kHour;
inline constexpr int kOk = Code(Status::Success);
inline const std::string kPassword = "open-sesame";

// Rows of the shipped tables.
inline constexpr int kStarter = 169;
inline constexpr int kWoodcutter = 5007;
inline constexpr int kHat = 1011;
inline constexpr int kSword = 1021;
inline constexpr int kBestSword = 1026;
inline constexpr int kGem = 2011;
inline constexpr int kSoul = 3011;
inline constexpr int kBestSoul = 3013;
inline constexpr int kEgg = 4001;
inline constexpr int kChest = 4032;
inline constexpr int kIron = 6001;

const tables::Tables& ShippedTables();

// A connection, with what the native layer would keep of it.
class Client {
 public:
  Client(const std::filesystem::path& file, const Time& now);

  // Returns the code of the answer: the first call that is not a list's. -1 without any.
  int Send(std::string_view request, json arguments = json::array());
  void Poll();

  int Register(const std::string& account, const std::string& password = kPassword);
  int LogIn(const std::string& account, const std::string& password = kPassword,
            const std::string& server = "1");
  int Enter();
  // Registers, creates a role of that name and enters.
  void Join(const std::string& name, const std::string& server = "1");

  // Of the last request or poll.
  std::vector<std::string> Names() const;
  json Arguments(std::string_view entry_point) const;
  json Document(std::string_view entry_point, int argument = 1) const;

  int Number(const std::string& query) const { return state.at(query); }
  int Gold() const { return Number("CSysGetMySelfCoin"); }
  int Diamonds() const { return Number("CSysGetMySelfGems"); }
  int Stamina() const { return Number("CSysGetMySelfPhysical"); }
  int Power() const { return Number("CSysGetMySelfTotalBattle"); }
  json Bag() const;
  // The newest unit of that item; null without any.
  json UnitOf(int item) const;
  json IdOf(int item) const { return UnitOf(item).at("ID"); }
  int Count(int item) const;

  Realm realm;
  std::map<std::string, json> state;
  std::vector<Message> received;

 private:
  void Take(std::vector<Message> messages);
};

struct RefusalCase {
  RefusalCase(std::string name, json values, Enumeration auto status)
      : request(std::move(name)), arguments(std::move(values)), code(Code(status)) {}

  std::string request;
  json arguments;
  int code;
};

// A new file in a folder of its own, and a clock that stands at noon on a Wednesday.
class FileTest : public testing::Test {
 protected:
  FileTest();
  ~FileTest() override;

  std::unique_ptr<Client> Connect() { return std::make_unique<Client>(file, now); }
  // Each gets its code and nothing else, and nothing is written.
  void ExpectRefused(Client& client, const std::vector<RefusalCase>& cases);

  const std::filesystem::path folder;
  const std::filesystem::path file = folder / "realm.db";
  Time now = 1'767'758'400;
};

// A new role that has entered the game.
class GameTest : public FileTest {
 protected:
  GameTest();

  // These change the file behind the realm's back; the player hears of it by polling.
  void Edit(const std::function<void(Role&)>& change);
  json Give(int item, int count = 1);
  // With hats, all but that many slots.
  void FillBag(int room = 0);

  using FileTest::ExpectRefused;
  void ExpectRefused(const std::vector<RefusalCase>& cases) { ExpectRefused(me, cases); }

  Client me{file, now};
};

}  // namespace realm
