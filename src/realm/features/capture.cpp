// Asking others for help with a capture, and giving it.
#include "realm/database.h"
#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/society.h"

namespace realm {
namespace {

// Lets a role ask for help with one FlipHero level, and others give it for gold or diamonds.
// Invite spends an invitation item, notes the level in the role's capture and clears the earlier
// helpers, so they can answer again. Help finds that level through the other role's Contact, takes
// the price, gives the other role the formula's yield and rewards the helper. An invitation stands
// only while the role holds the level's proof item; DropStaleInvitation clears it after that.
enum class HelpKind { Gold = 0, Diamonds = 1 };

constexpr int kInvitationItem = 10001;

bool HasReached(const Tables& tables, const Role& role, int capture) {
  const Row* level = tables[Name::FlipHero].Find(capture);
  return level && CountSpare(role, level->Int("Proof_item")) > 0;
}

// Everybody may answer an invitation once.
Answer Invite(Turn& turn, int capture) {
  if (!HasReached(turn.tables, turn.role, capture)) return Status::Failed;
  if (CountSpare(turn.role, kInvitationItem) == 0) return Status::NoSuchItem;
  TakeSpare(turn.role, kInvitationItem, 1);
  turn.role.capture = capture;
  turn.db.Run("DELETE FROM helpers WHERE role = ?", {turn.role.id});
  return Status::Success;
}

// The other role's own connection notices the change in the file and tells its client.
Status GiveYield(const Turn& turn, RoleId other, int formula) {
  // Works on a copy: if the grant is refused, nothing is saved and the other role stays as stored.
  const Role stored = LoadRole(turn.db, other);
  Role role = stored;
  if (Refused(Grant(turn, role, Roll(turn, YieldOf(turn.tables, formula))))) return Status::Failed;
  SaveRole(turn.db, role, stored);
  return Status::Success;
}

Answer Help(Turn& turn, const std::string& name, int kind) {
  const RoleId other = FindRole(turn.db, turn.role.server, name);
  const bool with_gold = kind == Code(HelpKind::Gold);
  if (other == 0 || (!with_gold && kind != Code(HelpKind::Diamonds))) return Status::Failed;
  const Contact contact = Describe(turn, other);
  // The level comes from the other role's invitation, not from the request, so the helper cannot
  // choose it.
  const Row* level = turn.tables[Name::FlipHero].Find(contact.capture);
  if (!level) return Status::Failed;

  const Price price =
      with_gold ? Price{.gold = level->Int("Money")} : Price{.diamonds = level->Int("Rmb_money")};
  if (const Status paid = Pay(turn.role, price); Refused(paid)) return paid;
  // For a resident the first test ends the condition and no yield is given, yet the helper still
  // pays and is rewarded.
  if (!contact.resident &&
      Refused(GiveYield(turn, other, level->Int(with_gold ? "Formula" : "Rmb_Formula")))) {
    return Status::Failed;
  }
  turn.db.Run("INSERT INTO helpers VALUES (?, ?)", {other, turn.role.id});
  return Award(turn, level->Int("Friend"), Occasion::Gift);
}

}  // namespace

void DropStaleInvitation(const Tables& tables, Role& role) {
  if (!HasReached(tables, role, role.capture)) role.capture = 0;
}

void AddCapture(Requests& requests) {
  requests.Add({"CSysNetInviteFriendBoss", "InviteFriendBossCallBack"}, Invite);
  requests.Add({"CSysNetHelpFriendBoss", "HelpFriendBossCallBack"}, Help);
}

}  // namespace realm
