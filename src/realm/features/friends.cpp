// Finding other roles, and making and losing friends.
#include "realm/database.h"
#include "realm/features/features.h"
#include "realm/society.h"
#include "realm/view.h"
#include "realm/wire.h"

namespace realm {
namespace {

// Finds roles and keeps their ties in the contacts table. A row belongs to its first role: with
// friend FALSE the other one has applied to it, and a friendship is a pair of rows with friend
// TRUE, one each way. Apply leaves a row with the other role, which Accept turns into a pair and
// Refuse deletes; Remove deletes both rows of a pair. The listings and Search send what Describe
// tells of each role.
constexpr std::size_t kMaxNearby = 20;

// 0 for nobody, and for the player.
RoleId FindOther(const Turn& turn, const std::string& name) {
  const RoleId id = FindRole(turn.db, turn.role.server, name);
  return id == turn.role.id ? 0 : id;
}

bool HasApplied(const Turn& turn, RoleId other) {
  // Gives 1 for a waiting application and 0 for a friend; having no row counts as 0 too.
  return turn.db.Number("SELECT NOT friend FROM contacts WHERE role = ? AND other = ?",
                        {turn.role.id, other}) != 0;
}

Status Befriend(const Turn& turn, RoleId other) {
  // One statement writes both directions, so a friendship is not left one-sided, and the
  // application's row is replaced by a friend's.
  turn.db.Run("REPLACE INTO contacts VALUES (?1, ?2, TRUE), (?2, ?1, TRUE)", {turn.role.id, other});
  return Status::Success;
}

Answer ListContacts(Turn& turn) { return {Status::Success, {wire::Contacts(ContactsOf(turn))}}; }

// Whoever is online and not yet a friend, players before residents.
Answer ListNearby(Turn& turn) {
  std::vector<Contact> nearby;
  // `account IS NULL` is 0 for players and 1 for residents, so players fill the list first: if 15
  // of them qualify, at most 5 residents follow.
  for (const RoleId id :
       turn.db.Numbers("SELECT id FROM roles WHERE server = ? AND id != ? ORDER BY account IS NULL, id",
                       {turn.role.server, turn.role.id})) {
    Contact contact = Describe(turn, id);
    if (contact.online && !contact.is_friend) nearby.push_back(std::move(contact));
    if (nearby.size() == kMaxNearby) break;
  }
  return {Status::Success, {wire::Contacts(nearby)}};
}

Answer Search(Turn& turn, const std::string& name) {
  // Uses FindRole rather than FindOther, so players can also find themselves.
  const RoleId id = FindRole(turn.db, turn.role.server, name);
  if (id == 0) return Status::Failed;
  return {Status::Success, {wire::OneContact(Describe(turn, id))}};
}

// An application waits for a role that is offline.
Answer Apply(Turn& turn, const std::string& name) {
  const RoleId other = FindOther(turn, name);
  if (other == 0) return Status::Failed;
  const Contact contact = Describe(turn, other);
  if (contact.is_friend) return Status::Failed;
  // If A has applied to B and B now applies to A, both want it and they are friends at once. A
  // resident needs no application of its own.
  if (contact.resident || HasApplied(turn, other)) return Befriend(turn, other);
  // The other role comes first, as the application belongs in its list. Applying again adds no
  // second row but still succeeds.
  turn.db.Run("INSERT OR IGNORE INTO contacts VALUES (?, ?, FALSE)", {other, turn.role.id});
  return Status::Success;
}

Answer Accept(Turn& turn, const std::string& name) {
  const RoleId other = FindOther(turn, name);
  return HasApplied(turn, other) ? Befriend(turn, other) : Status::Failed;
}

Answer Refuse(Turn& turn, const std::string& name) {
  // FindOther's 0 matches no row, so an unknown name ends in Failed just like a missing
  // application.
  const int removed = turn.db.Run("DELETE FROM contacts WHERE role = ? AND other = ? AND NOT friend",
                                  {turn.role.id, FindOther(turn, name)});
  return removed > 0 ? Status::Success : Status::Failed;
}

Answer Remove(Turn& turn, const std::string& name) {
  // The numbered parameters let each id serve in both directions. Waiting applications are left
  // alone, as only rows with friend set are deleted.
  const int removed = turn.db.Run(
      "DELETE FROM contacts WHERE friend AND (role = ?1 AND other = ?2 OR role = ?2 AND other = ?1)",
      {turn.role.id, FindOther(turn, name)});
  return removed > 0 ? Status::Success : Status::Failed;
}

// No screen lists recent contacts, so none are kept: the answer only says whether there is such a role.
Answer NoteRecent(Turn& turn, const std::string& name) {
  return FindOther(turn, name) != 0 ? Status::Success : Status::Failed;
}

}  // namespace

void AddFriends(Requests& requests) {
  requests.Add({"CSysNetFriends", kContactsEntryPoint, {""}}, ListContacts);
  requests.Add({"CSysNetFindNearby", "FindNearbyCallBack", {""}}, ListNearby);
  requests.Add({"CSysNetSearchFriends", "SearchRoleCallBack", {""}}, Search);
  requests.Add({"CSysNetAddFriend", "UIFriendAddFriendCallBack"}, Apply);
  requests.Add({"CSysNetConfirmAddFriend", "UIFriendConfirmFriendCallBack"}, Accept);
  requests.Add({"CSysNetRefuseFriendRequest", "UIFriendRefuseCallBack"}, Refuse);
  requests.Add({"CSysNetRemoveFriend", "UIFriendRemoveFriendCallBack"}, Remove);
  requests.Add({"CSysNetAddRecentContact", "UIFriendAddRencentCallBack"}, NoteRecent);
}

}  // namespace realm
