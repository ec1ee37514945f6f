#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/turn.h"

// What passes between roles, and so between the connections that share the file.
namespace realm {

// Another role, as the player sees it.
struct Contact {
  RoleId id = 0;
  std::string name;
  int starter = 0;
  bool resident = false;
  bool online = false;
  bool is_friend = false;
  int capture = 0;  // the FlipHero row that the player can still help it with, or 0

  bool operator==(const Contact&) const = default;
};

Contact Describe(const Turn& turn, RoleId other);
// The player's friends and applicants.
std::vector<Contact> ContactsOf(const Turn& turn);

enum class Channel { SystemTip = 0, Private = 5, World = 8 };

struct ChatLine {
  std::int64_t id = 0;
  int channel = 0;
  std::string sender;
  std::string text;
};

inline constexpr std::string_view kChatEntryPoint = "UIChatCallBack";

// From the player to one role, or with a `receiver` of 0 to the whole server.
void Post(const Turn& turn, Channel channel, const std::string& text, RoleId receiver = 0);
std::int64_t NewestLine(Database& db);
// The lines after `seen` that are for the player, its own among them.
std::vector<ChatLine> LinesAfter(const Turn& turn, std::int64_t seen);

}  // namespace realm
