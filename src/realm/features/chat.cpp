// World and private chat. The sender's answer is its own line, which comes back like anybody else's.
#include "realm/features/features.h"
#include "realm/society.h"
#include "realm/text.h"

namespace realm {
namespace {

constexpr std::size_t kMaxLineBytes = 100;

Answer Say(Turn& turn, int channel, const std::string& receiver, const std::string& text) {
  if (text.empty() || text.size() > kMaxLineBytes) return Status::Failed;
  if (channel == Code(Channel::World)) {
    Post(turn, Channel::World, Printable(text));
    return Answer::Silent();
  }
  if (channel != Code(Channel::Private)) return Status::Failed;
  const RoleId other = FindRole(turn.db, turn.role.server, receiver);
  if (other == 0 || !Describe(turn, other).online) return Status::FriendOffline;
  Post(turn, Channel::Private, Printable(text), other);
  return Answer::Silent();
}

}  // namespace

void AddChat(Requests& requests) {
  requests.Add({"CSysNetSendChatMessage", kChatEntryPoint, {0, "", ""}}, Say);
}

}  // namespace realm
