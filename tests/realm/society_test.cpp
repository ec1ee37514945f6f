/*
 * Checks what clients that share one save file see of each other: friendships, chat, calls for
 * help against a boss, and who is online. A client learns what another did when it next polls or
 * sends a request, so the tests poll before they read a callback. The residents are tested with a
 * single player, and the last test needs a second process, because it must be killed without
 * closing anything.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "realm/fixture.h"

namespace realm {
namespace {

// Shows the role as others find it, read afresh from the realm, so it needs no poll first.
json Search(Client& client, const std::string& name) {
  client.Send("CSysNetSearchFriends", {name});
  return client.Document("SearchRoleCallBack");
}

// The `State` of that role in the list just delivered; null when it is not listed.
json Standing(const Client& client, const std::string& name) {
  // Looks at what the client last received, so a caller must poll or send first to see a change
  // made by another.
  for (const json& contact : client.Document("RequestAllFriendCallBack")) {
    if (contact["Name"] == name) return contact["State"];
  }
  return {};
}

class Society : public GameTest {
 protected:
  // Bob opens the fixture's save file and follows its clock, and he has joined before a test body
  // starts.
  Society() { bob.Join("Bob"); }

  Client bob{file, now};
};

TEST_F(Society, FriendsAreMadeAndLostOnBothSides) {
  // Nobody can befriend himself, and names are compared as plain text: a percent sign is no
  // wildcard that would find Bob.
  ExpectRefused({{"CSysNetAddFriend", {"Alice"}, Status::Failed},
                 {"CSysNetAddFriend", {"' OR 1=1 --"}, Status::Failed},
                 {"CSysNetSearchFriends", {"%"}, Status::Failed},
                 {"CSysNetConfirmAddFriend", {"Bob"}, Status::Failed},
                 {"CSysNetRefuseFriendRequest", {"Bob"}, Status::Failed},
                 {"CSysNetRemoveFriend", {"Bob"}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetAddFriend", {"Bob"}), kOk);
  // The one who asked cannot confirm his own request.
  ExpectRefused({{"CSysNetConfirmAddFriend", {"Bob"}, Status::Failed}});
  bob.Poll();
  // State 0 is a request that waits for an answer; 1, further down, is a friend.
  EXPECT_EQ(Standing(bob, "Alice"), 0);
  ASSERT_EQ(bob.Send("CSysNetRefuseFriendRequest", {"Alice"}), kOk);
  EXPECT_TRUE(Standing(bob, "Alice").is_null());

  // A refusal does not stand in the way of asking again.
  ASSERT_EQ(me.Send("CSysNetAddFriend", {"Bob"}), kOk);
  ASSERT_EQ(bob.Send("CSysNetConfirmAddFriend", {"Alice"}), kOk);
  EXPECT_THAT(bob.Names(), ElementsAre("RequestAllFriendCallBack", "UIFriendConfirmFriendCallBack"));
  me.Poll();
  EXPECT_EQ(Standing(me, "Bob"), 1);
  ExpectRefused({{"CSysNetAddFriend", {"Bob"}, Status::Failed},
                 {"CSysNetRefuseFriendRequest", {"Bob"}, Status::Failed}});

  ASSERT_EQ(bob.Send("CSysNetRemoveFriend", {"Alice"}), kOk);
  me.Poll();
  EXPECT_TRUE(Standing(me, "Bob").is_null());
}

TEST_F(Society, LinesReachThoseTheyAreForOnce) {
  Client carol(file, now);
  Client abroad(file, now);
  carol.Join("Carol");
  // Dave joins with "2" where the others use the default, and the line sent on channel 8 does not
  // reach him.
  abroad.Join("Dave", "2");

  me.Send("CSysNetSendChatMessage", {8, "", "'%s' {} <b>🦅\xff\n"});
  // Quotes, braces and tags pass unchanged, the byte that is not valid UTF-8 becomes U+FFFD, and
  // the line break becomes a space.
  const json line{1, 8, "Alice", "'%s' {} <b>🦅\uFFFD "};
  // The sender gets the line with the answer to the request, without polling.
  EXPECT_EQ(me.Arguments("UIChatCallBack"), line);
  for (Client* listener : {&bob, &carol}) {
    listener->Poll();
    EXPECT_EQ(listener->Arguments("UIChatCallBack"), line);
  }
  bob.Send("CSysNetSendChatMessage", {5, "Alice", "psst"});
  me.Poll();
  EXPECT_EQ(me.Arguments("UIChatCallBack"), json({1, 5, "Bob", "psst"}));
  // A second poll brings nothing, so no line is delivered twice. Carol and Dave have not received
  // the private one either.
  for (Client* listener : {&me, &bob, &carol, &abroad}) {
    listener->Poll();
    EXPECT_THAT(listener->Names(), IsEmpty());
  }

  // From here Bob counts as offline, so a private line to him is refused. Dave is still connected,
  // yet he is out of reach in the same way.
  bob.realm.Disconnect();
  ExpectRefused({{"CSysNetSendChatMessage", {8, "", ""}, Status::Failed},
                 {"CSysNetSendChatMessage", {8, "", std::string(101, 'a')}, Status::Failed},
                 {"CSysNetSendChatMessage", {0, "", "free diamonds"}, Status::Failed},
                 {"CSysNetSendChatMessage", {5, "Bob", "hello?"}, Status::FriendOffline},
                 {"CSysNetSendChatMessage", {5, "Dave", "hello?"}, Status::FriendOffline}});
}

TEST_F(Society, ARareHeroIsAnnouncedAsASystemTip) {
  ASSERT_EQ(me.Send("CSysNetUseItem", json::array({Give(4003)})), kOk);
  bob.Poll();
  const json tip = bob.Arguments("UIChatCallBack");
  // Channel 0 carries the realm's own tips, which is why a player's message on it is refused
  // above.
  EXPECT_EQ(tip[1], 0);
  EXPECT_THAT(tip[3].get<std::string>(), testing::HasSubstr("Alice"));
}

TEST_F(Society, AnInvitationIsAnsweredOnceAndEndsWithItsLevel) {
  constexpr int kGoodwill = 10150;
  // Two things are needed, and the codes tell them apart: without item 10101 the call is Failed,
  // and with it but without 10001 it is NoSuchItem.
  ExpectRefused({{"CSysNetInviteFriendBoss", {1}, Status::Failed}});
  Give(10101);
  ExpectRefused({{"CSysNetInviteFriendBoss", {1}, Status::NoSuchItem}});
  ExpectRefused(bob, {{"CSysNetHelpFriendBoss", {"Alice", 0}, Status::Failed}});
  Give(10001, 2);
  ASSERT_EQ(me.Send("CSysNetInviteFriendBoss", {1}), kOk);
  EXPECT_EQ(Search(bob, "Alice")["CatapultID"], 1);
  // Alice cannot answer her own invitation, and 2 is not a kind of help; 0 and 1 are.
  ExpectRefused({{"CSysNetHelpFriendBoss", {"Alice", 0}, Status::Failed}});
  ExpectRefused(bob, {{"CSysNetHelpFriendBoss", {"Alice", 2}, Status::Failed}});

  const int diamonds = bob.Diamonds();
  ASSERT_EQ(bob.Send("CSysNetHelpFriendBoss", {"Alice", 1}), kOk);
  EXPECT_EQ(bob.Diamonds(), diamonds - 10);
  // Bob has already answered this invitation, so a second answer is refused and costs him nothing
  // more.
  ExpectRefused(bob, {{"CSysNetHelpFriendBoss", {"Alice", 1}, Status::Failed}});
  ASSERT_EQ(me.Send("CSysNetInviteFriendBoss", {1}), kOk);  // not having polled, it must not undo the help
  EXPECT_GT(me.Count(kGoodwill), 0);
  // The new invitation is open although the one before it was answered.
  EXPECT_EQ(Search(bob, "Alice")["CatapultID"], 1);

  Give(kGoodwill, 4);
  // Making item 1113 ends the invitation, and the search shows 0 again.
  ASSERT_EQ(me.Send("CSysNetSyntheticItem", {1113}), kOk);
  EXPECT_EQ(Search(bob, "Alice")["CatapultID"], 0);
}

using Residents = GameTest;

TEST_F(Residents, KeepALonePlayerCompany) {
  me.Send("CSysNetFriends");
  // A request from a resident is already waiting, though no other player has joined.
  EXPECT_EQ(me.Document("RequestAllFriendCallBack").at(0)["State"], 0);
  me.Send("CSysNetFindNearby");
  std::string asking;
  for (const json& resident : me.Document("FindNearbyCallBack")) {
    EXPECT_NE(ShippedTables()[tables::Name::Item].Find(resident["ModelID"]), nullptr);
    // A value other than 0 marks a resident who asks for help. If there were none, the name would
    // stay empty and the request below would fail.
    if (resident["CatapultID"] != 0) asking = resident["Name"];
  }
  ASSERT_EQ(me.Send("CSysNetAddFriend", {asking}), kOk);
  // The resident has accepted at once, with no poll in between.
  EXPECT_EQ(Standing(me, asking), 1);
  Edit([](Role& role) { role.gold = 0; });
  // Help of kind 0 is paid in gold, so an empty purse stops it, while kind 1 still works.
  ExpectRefused({{"CSysNetHelpFriendBoss", {asking, 0}, Status::NoGold}});
  EXPECT_EQ(me.Send("CSysNetHelpFriendBoss", {asking, 1}), kOk);
}

using Processes = FileTest;

TEST_F(Processes, OneThatDiedIsOfflineAndBlocksNoLogin) {
  // The fork comes before this process opens the save, since SQLite connections must not be
  // carried across a fork.
  const pid_t child = fork();
  if (child == 0) {
    const auto doomed = Connect();
    doomed->Join("Doomed");
    // Stops with the client still open, so the process lives on and holds its files until it is
    // killed.
    raise(SIGSTOP);
    _exit(0);
  }
  // WUNTRACED makes the wait return when the child stops, not just when it ends, so the role has
  // joined by then.
  ASSERT_EQ(waitpid(child, nullptr, WUNTRACED), child);
  now += 100 * kDay;  // the clocks of two processes need not agree
  const auto client = Connect();
  client->Join("Alice");
  // A stopped process still counts as online, even with the clock 100 days ahead, so the passing
  // of time alone does not make it offline.
  EXPECT_EQ(Search(*client, "Doomed")["IsOnLine"], 1);
  kill(child, SIGKILL);
  // Waits until the killed process is really gone before the next search asks about it.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(Search(*client, "Doomed")["IsOnLine"], 0);
  EXPECT_EQ(client->LogIn("Doomed"), kOk);
  EXPECT_EQ(client->Enter(), kOk);
}

}  // namespace
}  // namespace realm
