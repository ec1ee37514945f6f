/*
 * Gives the realm tests a client, a database file of their own and ways to change a stored role.
 * Client passes requests straight to a Realm, merges the state messages into one map and keeps the
 * last batch of messages for the checks. FileTest owns the folder, and GameTest adds a client that
 * has already joined as "Alice". Edit() writes through a second connection and then polls, so that
 * the client's state catches up with the file.
 */
#include "realm/fixture.h"

#include <algorithm>
#include <cstdlib>

#include "realm/inventory.h"

namespace realm {
namespace {

std::filesystem::path NewFolder() {
  // mkdtemp() overwrites the six X's in place, so the path has to be a string that can be changed.
  std::string path = testing::TempDir() + "kestrune-realm-XXXXXX";
  return mkdtemp(path.data());
}

bool IsList(const Message& message) {
  return message.name == "RefreshBagJsonCallBack" || message.name == "TaskDataCallBack" ||
         message.name == "GameTimerCallBack" || message.name == "RequestAllFriendCallBack";
}

}  // namespace

// Loaded at the first call and shared from then on. The path is relative, so the tests have to run
// from the directory that holds resources.
const tables::Tables& ShippedTables() {
  static const tables::Tables shipped("resources/data");
  return shipped;
}

// The clock is captured by reference: a test that changes its time moves it for the clients too,
// and the variable has to outlive them.
Client::Client(const std::filesystem::path& file, const Time& now)
    : realm(
          file, ShippedTables(), [&now] { return now; }, 7) {}

void Client::Take(std::vector<Message> messages) {
  received = std::move(messages);
  for (const Message& message : received) {
    if (message.name != kStateMessage) continue;
    // Merged key by key, so an answer that a message leaves out keeps its earlier value.
    for (const auto& [query, answer] : message.arguments.at(0).items()) state[query] = answer;
  }
}

// For "State", "RefreshBagJsonCallBack", "UIEquipPutOnCallBack" the code comes from the third: the
// state's argument is an object, and lists are passed over even if they begin with a number.
int Client::Send(std::string_view request, json arguments) {
  Take(realm.Handle(request, arguments));
  for (const Message& message : received) {
    if (IsList(message) || message.arguments.empty() || !message.arguments[0].is_number()) continue;
    return message.arguments[0];
  }
  return -1;
}

void Client::Poll() { Take(realm.Poll()); }

int Client::Register(const std::string& account, const std::string& password) {
  return Send("CSysNetRegisterGame",
              {account, password, "a@example.com", "0", "appstore", "mac", "Kestrune"});
}

int Client::LogIn(const std::string& account, const std::string& password, const std::string& server) {
  return Send("CSysNetLoginGame", {0, "10.0.0.1", account, password, "mac", "appstore", server});
}

int Client::Enter() { return Send("CSysNetEnterGame", {"host", "21010"}); }

// A failed assertion leaves this function but not its caller, so the test goes on with a client
// that has not entered.
void Client::Join(const std::string& name, const std::string& server) {
  ASSERT_EQ(Register(name), kOk);
  ASSERT_EQ(LogIn(name, kPassword, server), kOk);
  ASSERT_EQ(Send("CSysNetCreateRole", {10086, name, kStarter, server}), kOk);
  ASSERT_EQ(Enter(), kOk);
}

std::vector<std::string> Client::Names() const {
  std::vector<std::string> names;
  for (const Message& message : received) names.push_back(message.name);
  return names;
}

json Client::Arguments(std::string_view entry_point) const {
  const auto found = std::ranges::find(received, entry_point, &Message::name);
  // A null for a message that did not come makes Document() throw at its at(), so a missing answer
  // does not pass for an empty one.
  return found == received.end() ? json() : found->arguments;
}

json Client::Document(std::string_view entry_point, int argument) const {
  return json::parse(Arguments(entry_point).at(argument).get<std::string>());
}

json Client::Bag() const { return json::parse(state.at("CSysGetGoods").get<std::string>()); }

json Client::UnitOf(int item) const {
  json newest;
  for (const json& unit : Bag()) {
    // The last match wins, so this relies on the bag listing older units first.
    if (unit["ItemType"] == item) newest = unit;
  }
  return newest;
}

int Client::Count(int item) const {
  int count = 0;
  for (const json& unit : Bag()) count += unit["ItemType"] == item ? unit["Amount"].get<int>() : 0;
  return count;
}

FileTest::FileTest() : folder(NewFolder()) {}

// Runs after the members of derived fixtures are gone, so GameTest's client is destroyed before
// its file is removed.
FileTest::~FileTest() { std::filesystem::remove_all(folder); }

void FileTest::ExpectRefused(Client& client, const std::vector<RefusalCase>& cases) {
  Database watcher(file);
  for (const auto& [request, arguments, code] : cases) {
    // Some cases carry broken UTF-8, on which dump() would throw by default; here it is replaced.
    SCOPED_TRACE(request + arguments.dump(-1, ' ', false, json::error_handler_t::replace));
    // Taken anew for each case, so a write is blamed on the request that made it.
    const std::int64_t revision = watcher.ForeignRevision();
    EXPECT_EQ(client.Send(request, arguments), code);
    EXPECT_EQ(client.received.size(), 1);
    EXPECT_EQ(watcher.ForeignRevision(), revision);
  }
}

GameTest::GameTest() { me.Join("Alice"); }

void GameTest::Edit(const std::function<void(Role&)>& change) {
  Database db(file);
  Transaction transaction(db, Transaction::Mode::Write);
  // The role as loaded is kept beside the changed copy, because SaveRole() takes both.
  const Role stored = LoadRole(db, FindRole(db, 1, "Alice"));
  Role role = stored;
  change(role);
  SaveRole(db, role, stored);
  transaction.Commit();
  // Has to follow the commit, or the poll would find nothing new.
  me.Poll();
}

json GameTest::Give(int item, int count) {
  Edit([&](Role& role) { ASSERT_EQ(AddItem(ShippedTables(), role, item, count), Status::Success); });
  return me.IdOf(item);
}

void GameTest::FillBag(int room) {
  Edit([room](Role& role) {
    // Hats from an earlier call go first, so FillBag(1) after FillBag() leaves one slot free. Hats
    // that are worn stay, as they take no slot.
    std::erase_if(role.units, [](const Unit& unit) { return unit.item == kHat && unit.InGrid(); });
    ASSERT_EQ(AddItem(ShippedTables(), role, kHat, FreeSlots(role) - room), Status::Success);
  });
}

}  // namespace realm
