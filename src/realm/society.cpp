/*
 * Reads and writes the contacts and chat lines that roles share through the database. ContactsOf
 * builds its list with Describe. Post and LinesAfter meet in the chat table, where the rising id
 * tells a reader which lines are new.
 */
#include "realm/society.h"

#include "realm/database.h"
#include "realm/presence.h"
#include "realm/status.h"

namespace realm {
namespace {

// Lines only wait for the other windows' next look; nobody reads older ones.
constexpr int kLinesKept = 200;

}  // namespace

// `other` must be an existing role, since the row is taken without a check. The capture is 0 for
// the player's own role and for one that the player has already helped. Residents have no account
// and count as online.
Contact Describe(const Turn& turn, RoleId other) {
  Contact contact{.id = other};
  turn.db
      .SelectOne(
          "SELECT name, starter, account IS NULL,"
          " EXISTS (SELECT 1 FROM contacts WHERE role = ?1 AND other = ?2 AND friend),"
          " iif(id = ?1 OR EXISTS (SELECT 1 FROM helpers WHERE role = ?2 AND helper = ?1), 0, capture)"
          " FROM roles WHERE id = ?2",
          {turn.role.id, other})
      .value()
      .Read(contact.name, contact.starter, contact.resident, contact.is_friend, contact.capture);
  contact.online = contact.resident || turn.presence.IsOnline(other);
  return contact;
}

std::vector<Contact> ContactsOf(const Turn& turn) {
  std::vector<Contact> contacts;
  for (const RoleId other :
       turn.db.Numbers("SELECT other FROM contacts WHERE role = ? ORDER BY other", {turn.role.id})) {
    contacts.push_back(Describe(turn, other));
  }
  return contacts;
}

void Post(const Turn& turn, Channel channel, const std::string& text, RoleId receiver) {
  const std::int64_t line =
      turn.db.Insert("INSERT INTO chat (channel, sender, receiver, text) VALUES (?, ?, nullif(?, 0), ?)",
                     {Code(channel), turn.role.id, receiver, text});
  turn.db.Run("DELETE FROM chat WHERE id <= ?", {line - kLinesKept});
}

std::int64_t NewestLine(Database& db) { return db.Number("SELECT max(id) FROM chat"); }

// Post stores a receiver of 0 as NULL, which here means everybody on the sender's server. A line
// with a receiver reaches only its two ends.
std::vector<ChatLine> LinesAfter(const Turn& turn, std::int64_t seen) {
  std::vector<ChatLine> lines;
  for (Record& row :
       turn.db.Select("SELECT chat.id, channel, name, text FROM chat JOIN roles ON roles.id = sender"
                      " WHERE chat.id > ? AND server = ? AND (receiver IS NULL OR ? IN (sender, receiver))"
                      " ORDER BY chat.id",
                      {seen, turn.role.server, turn.role.id})) {
    ChatLine& line = lines.emplace_back();
    row.Read(line.id, line.channel, line.sender, line.text);
    if (line.channel == Code(Channel::SystemTip)) line.sender = "系统";
  }
  return lines;
}

}  // namespace realm
