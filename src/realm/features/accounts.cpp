// Registering, logging in, creating a role and entering the game.
#include "realm/calendar.h"
#include "realm/database.h"
#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/purse.h"
#include "realm/rewards.h"
#include "realm/secrets.h"
#include "realm/servers.h"
#include "realm/text.h"
#include "realm/timers.h"

namespace realm {
namespace {

// Takes a player from an unknown name to a loaded role. Register stores the credentials, LogIn
// checks them and fills turn.login, CreateRole adds and outfits a role for that account and
// server, and EnterGame loads it into turn.role. The later steps find the role through the account
// and server in turn.login, so they need a login first. The accounts table's logins count doubles
// as the serial of the latest login, by which IsDisplaced tells that another one has taken over.
enum class RegisterStatus { Success = 1, TooLong = 2, Illegal = 3, Taken = 4, BadPassword = 5, Failed = 7 };
// Codes are particular to a request: 4 is a taken name when registering, but a closed server here.
enum class LoginStatus { Success = 1, ServerClosed = 4, WrongPassword = 5, NoAccount = 7 };
enum class CreateStatus { Failed = 0, Success = 1, TooLong = 2, Illegal = 3, Taken = 4 };

// Longer than the boxes take, since a channel's user id serves as both name and password.
constexpr std::size_t kMaxAccountCharacters = 64;
// Passwords are measured in bytes, not characters: two three-byte UTF-8 characters already reach
// the minimum. Both limits are themselves allowed.
constexpr std::size_t kMinPasswordBytes = 6;
constexpr std::size_t kMaxPasswordBytes = 128;
constexpr std::size_t kMaxRoleCharacters = 8;
constexpr int kStartingPurse = 1;  // a Reward group
constexpr int kStartingPlace = 2;

// For the same reason an account's name is a secret too, and only its digest is stored.
Answer Register(Turn& turn, const std::string& name, const std::string& password, Ignored /*email*/,
                Ignored /*phone*/, Ignored /*publisher*/, Ignored /*device*/, Ignored /*title*/) {
  const NameFault fault = CheckName(name, kMaxAccountCharacters, "_-.@");
  if (fault == NameFault::TooLong) return RegisterStatus::TooLong;
  if (fault == NameFault::Illegal) return RegisterStatus::Illegal;
  if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes) {
    return RegisterStatus::BadPassword;
  }
  // Must come out the same each time for the same name, since this lookup and the one in LogIn
  // compare digests for equality.
  const std::string digest = Digest(name);
  if (turn.db.Number("SELECT id FROM accounts WHERE name_digest = ?", {digest}) != 0) {
    return RegisterStatus::Taken;
  }
  turn.db.Run("INSERT INTO accounts (name_digest, password_hash) VALUES (?, ?)",
              {digest, HashPassword(password)});
  return RegisterStatus::Success;
}

// Callers take 0 to mean that the account has no role on this server. CreateRole refuses on
// anything else, which keeps an account to one role per server.
RoleId RoleOfLogin(const Turn& turn) {
  return turn.db.Number("SELECT id FROM roles WHERE account = ? AND server = ?",
                        {turn.login.account, turn.login.server});
}

Answer LogIn(Turn& turn, Ignored /*mode*/, Ignored /*device*/, const std::string& name,
             const std::string& password, Ignored /*phone*/, Ignored /*channel*/, int server) {
  // The raised count is only read here. It is stored once the password and the server have passed,
  // so a failed attempt displaces nobody.
  auto account = turn.db.SelectOne("SELECT id, logins + 1, password_hash FROM accounts WHERE name_digest = ?",
                                   {Digest(name)});
  if (!account) return LoginStatus::NoAccount;
  Login login{.server = server};
  std::string hash;
  account->Read(login.account, login.serial, hash);
  if (!VerifyPassword(hash, password)) return LoginStatus::WrongPassword;
  if (!IsServerOpen(server)) return LoginStatus::ServerClosed;

  turn.db.Run("UPDATE accounts SET logins = ? WHERE id = ?", {login.serial, login.account});
  // Has to come before the answer is built, because RoleOfLogin looks in turn.login.
  turn.login = login;
  return {LoginStatus::Success, {RoleOfLogin(turn) != 0, name, password}};
}

int FirstId(const tables::Table& table) { return table.All().empty() ? 0 : table.All().front()->Int("ID"); }

Status Outfit(const Turn& turn, Role& role) {
  role.stamina = MaxStamina(turn.tables, role);
  role.formation = FirstId(turn.tables[Name::BattleArray]);
  role.stage = FirstId(turn.tables[Name::BattleScene]);
  role.map = FirstId(turn.tables[Name::Scene]);
  role.sign_in_start = DayOf(turn.now);
  // `used` is a place for a hero and a hero's id for an item; no id shall look like a place.
  role.last_id = kFormationPlaces;
  // For a hero `used` is the place, so the starter already stands in the formation and
  // HasPlacedHero holds from the first battle on. NewId comes after last_id is set, or the first
  // ids could equal places.
  role.units.push_back({.id = role.NewId(), .item = role.starter, .hero = true, .used = kStartingPlace});
  StartTimer(turn, role, kStaminaTimer);
  return Grant(turn, role, Roll(turn, kStartingPurse));
}

Answer CreateRole(Turn& turn, Ignored /*sequence*/, const std::string& name, int hero, int server) {
  const Row* starter = turn.tables[Name::Item].Find(hero);
  if (!starter || starter->Int("Model") == 0) return CreateStatus::Failed;
  // The server must be the one logged in to, since RoleOfLogin checks for an existing role on that
  // one only.
  if (server != turn.login.server || RoleOfLogin(turn) != 0) return CreateStatus::Failed;
  const NameFault fault = CheckName(name, kMaxRoleCharacters, "_·");
  if (fault == NameFault::TooLong) return CreateStatus::TooLong;
  if (fault == NameFault::Illegal) return CreateStatus::Illegal;
  if (FindRole(turn.db, server, name) != 0) return CreateStatus::Taken;

  const RoleId id = turn.db.Insert("INSERT INTO roles (account, server, name, starter) VALUES (?, ?, ?, ?)",
                                   {turn.login.account, server, name, hero});
  // Reading the new row back gives Outfit a role with its id and starter filled in. The untouched
  // copy is kept because SaveRole takes the stored state beside the new one.
  const Role blank = LoadRole(turn.db, id);
  Role role = blank;
  if (Refused(Outfit(turn, role))) return CreateStatus::Failed;
  SaveRole(turn.db, role, blank);
  WelcomeNewcomer(turn.db, role);
  return CreateStatus::Success;
}

Answer EnterGame(Turn& turn, Ignored /*host*/, Ignored /*port*/) {
  // Looked up afresh, as CreateRole may have added the role after the login and does not set this
  // field.
  turn.login.role = RoleOfLogin(turn);
  if (turn.login.role == 0) return Status::Failed;
  turn.role = LoadRole(turn.db, turn.login.role);
  return Status::Success;
}

// The announcement is part of the client; the realm has none to add.
Answer Notices(Turn&) { return {Status::Success, {"[]"}}; }

}  // namespace

// For example, a connection that logged in as serial 5 is displaced once a later login stores 6.
bool IsDisplaced(Database& db, const Login& login) {
  return db.Number("SELECT logins FROM accounts WHERE id = ?", {login.account}) != login.serial;
}

// Creating a role and entering need Access::Account because both work from the account in
// turn.login; the others run before there is one.
void AddAccounts(Requests& requests) {
  requests.Add(
      {"CSysNetRegisterGame", "ConnectRegisterCallback", {}, Access::Anyone, Code(RegisterStatus::Failed)},
      Register);
  requests.Add({"CSysNetLoginGame", "ConnectLoginCallback", {0, "", ""}, Access::Anyone}, LogIn);
  requests.Add({"CSysNetCreateRole", "ConnectCreatRoleCallback", {}, Access::Account}, CreateRole);
  requests.Add({"CSysNetEnterGame", "ConnectEnterGameCallback", {}, Access::Account}, EnterGame);
  requests.Add({"CSysNetNotice", "NotesDataCallBack", {""}, Access::Anyone}, Notices);
}

}  // namespace realm
