/*
 * Tests the way from a connection to a role in the game: registering, logging in, creating a role
 * and entering, with the code for each refusal. Clients made by Connect() share one database file,
 * so what one of them does shows in the others. That sharing carries the tests of taken names and
 * of a later login that ends an earlier one. The order matters, since a role needs a login, and
 * entering needs a role.
 */
#include <fstream>
#include <iterator>

#include "realm/fixture.h"

namespace realm {
namespace {

using Accounts = FileTest;

TEST_F(Accounts, TheRoadInEndsWithAHeroInTheFormation) {
  const auto client = Connect();
  client->Send("ConnectLoginServer");
  EXPECT_EQ(client->received.back().arguments, json({2}));
  client->Send("CSysNetVersioned", {"", ""});
  EXPECT_EQ(client->Document("ConnectVersionCallback", 0)["StatusCode"], 0);
  ASSERT_EQ(client->Send("CSysNetServerList"), kOk);
  // The state holds this answer as a string of JSON, so it takes a parse of its own.
  const json first = json::parse(client->state["CLoginGetServerList"].get<std::string>())["serverList"][0];
  EXPECT_EQ(first["channelRecommend"], 1);
  EXPECT_EQ(first["ChannelStatus"], 2);

  ASSERT_EQ(client->Register("player"), kOk);
  client->LogIn("player", kPassword, first["ChannelServerNo"]);
  // The 0 says that the account has no role on this server yet; after one is created it is 1.
  EXPECT_EQ(client->Arguments("ConnectLoginCallback"), json({1, 0, "player", kPassword}));
  const std::string name = client->realm.RandomName("M");
  ASSERT_EQ(client->Send("CSysNetCreateRole", {10086, name, 115, "1"}), kOk);
  ASSERT_EQ(client->Enter(), kOk);

  // The state comes before the callback, so the client already has the new figures when it is told
  // that it has entered.
  EXPECT_THAT(client->Names(), ElementsAre("State", "ConnectEnterGameCallback"));
  EXPECT_EQ(client->state["CSysGetMySelfName"], name);
  EXPECT_EQ(client->state["CSysGetMySelfHeadIcon"], "fangzhang");
  EXPECT_EQ(client->Number("CSysGetHeroModelID"), 3018);
  EXPECT_EQ(client->Number("SysGetUnlockCheckPointID"), 1);
  EXPECT_EQ(client->Number("CSysGetCurrentSceneID"), 1);
  EXPECT_EQ(client->Stamina(), client->Number("CSysGetMySelfMaxPhysical"));
  EXPECT_GT(client->Gold(), 0);
  EXPECT_EQ(client->UnitOf(115)["Position"], 1);
  EXPECT_NE(client->UnitOf(115)["Used"], "0");

  const auto twin = Connect();  // the same seed, but the name is taken by now
  twin->Register("second");
  twin->LogIn("second");
  EXPECT_NE(twin->realm.RandomName("M"), name);
}

TEST_F(Accounts, BadRegistrationsAndLoginsGetTheirCodes) {
  const auto client = Connect();
  ASSERT_EQ(client->Register("player"), kOk);
  EXPECT_EQ(client->Register(std::string(65, 'a')), 2);
  for (const char* name : {"", "a'; DROP--", "100%s{}", "two words", "bad\xff\xfe"}) {
    EXPECT_EQ(client->Register(name), 3) << name;
  }
  EXPECT_EQ(client->Register("player", "another one"), 4);
  EXPECT_EQ(client->Register("someone", "short"), 5);

  EXPECT_EQ(client->LogIn("player", "another one"), 5);
  // That registration failed above, so the account is unknown and gets 7, where a wrong password
  // for a known one gets 5.
  EXPECT_EQ(client->LogIn("someone", "short"), 7);
  EXPECT_EQ(client->LogIn("", ""), 7);
  EXPECT_EQ(client->LogIn("player", kPassword, "3"), 4);
  // None of the logins above succeeded, so requests that need one are turned down.
  ExpectRefused(*client, {{"CSysNetCreateRole", {10086, "Nobody", kStarter, "1"}, Status::Failed},
                          {"CSysNetEnterGame", {"host", "1"}, Status::Failed},
                          {"CSysNetBuy", {222}, Status::Failed}});
}

TEST_F(Accounts, AnAccountHasOneWellNamedRoleOnEachServer) {
  Connect()->Join("Taken");
  const auto client = Connect();
  client->Register("player");
  client->LogIn("player");
  const auto create = [&](const std::string& name, int hero = kStarter, const char* server = "1") {
    return client->Send("CSysNetCreateRole", {10086, name, hero, server});
  };
  EXPECT_EQ(client->Enter(), 0);
  // Nine characters are too many and eight, further down, are accepted. The limit counts
  // characters and not bytes, as those eight take 24 bytes in UTF-8.
  EXPECT_EQ(create("一二三四五六七八九"), 2);
  // The last name is a three-byte character cut off after two bytes.
  for (const char* name : {"   ", "a'b", "%s", "<b>", "\xe4\xb8"}) EXPECT_EQ(create(name), 3) << name;
  EXPECT_EQ(create("Taken"), 4);
  // Three refusals with the same code: a hero who is no starter, a server other than the one
  // logged in to, and, after the success, a second role.
  EXPECT_EQ(create("Fine", kWoodcutter), 0);
  EXPECT_EQ(create("Fine", kStarter, "2"), 0);
  EXPECT_EQ(create("一二三四五六七八"), kOk);
  EXPECT_EQ(create("Second"), 0);

  client->LogIn("player");
  EXPECT_EQ(client->Arguments("ConnectLoginCallback")[1], 1);
  client->LogIn("player", kPassword, "2");
  EXPECT_EQ(client->Arguments("ConnectLoginCallback")[1], 0);
  // A name is taken per server, so the one in use on server 1 is free here.
  EXPECT_EQ(create("Taken", kStarter, "2"), kOk);
}

TEST_F(Accounts, AChannelsUserIdIsInNoFileThoughItIsAlsoTheName) {
  const std::string id = "sandbox-0123456789abcdef0123456789abcdef";
  const auto client = Connect();
  ASSERT_EQ(client->Register(id, id), kOk);
  ASSERT_EQ(client->LogIn(id, id), kOk);
  std::string bytes;
  // Goes through the whole folder, so a copy in a file beside the database would be found too.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), {});
  }
  // Shows that the files were read and hold a password hash. Without it, the next check would also
  // pass on no bytes at all.
  EXPECT_NE(bytes.find("$argon2id$"), bytes.npos);
  EXPECT_EQ(bytes.find(id), bytes.npos);
}

TEST_F(Accounts, ALaterLoginKicksTheEarlierOne) {
  const auto first = Connect();
  const auto second = Connect();
  first->Join("Alice");
  // A failed login must leave the earlier player alone, as the empty poll shows.
  EXPECT_EQ(second->LogIn("Alice", "a wrong guess"), 5);
  first->Poll();
  EXPECT_THAT(first->Names(), IsEmpty());

  second->LogIn("Alice");
  ASSERT_EQ(second->Enter(), kOk);
  first->Poll();
  EXPECT_THAT(first->Names(), ElementsAre("QuitGameCallback"));
  ExpectRefused(*first, {{"CSysNetBuy", {222}, Status::Failed}});

  // Logging in is enough to displace the other: first has not entered again when second's request
  // is answered with the quit.
  first->LogIn("Alice");
  second->Send("CSysNetBuy", {222});  // before it has polled
  EXPECT_THAT(second->Names(), ElementsAre("QuitGameCallback"));
  first->Enter();
  // Entering brings fresh state, in which the refused purchase has left nothing.
  EXPECT_EQ(first->Count(kIron), 0);
}

}  // namespace
}  // namespace realm
