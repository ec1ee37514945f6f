/*
 * Works out what a client has yet to hear by comparing the role after a turn with the view it was
 * last given. ReportOn builds the new view, takes state entries from StateChanges, and then lines
 * up the calls: ChangedLists, the answer, Pushes. Head and progress are each sent whole as soon as
 * one of their entries differs. A client that is just entering gets the full state, but neither
 * list calls nor pushes.
 */
#include "realm/view.h"

#include <algorithm>
#include <limits>

#include "realm/power.h"
#include "realm/purse.h"
#include "realm/wire.h"

namespace realm {
namespace {

using State = decltype(Outbox::state);

constexpr int kSuccess = Code(Status::Success);

// What the head of the main page shows.
State HeadOf(const Tables& tables, const Role& role) {
  return {{"CSysGetMySelfLevel", role.level},
          {"CSysGetMySelfExp", role.exp},
          {"CSysGetMySelfMaxExp", MaxExp(tables, role)},
          {"CSysGetMySelfPhysical", role.stamina},
          {"CSysGetMySelfMaxPhysical", MaxStamina(tables, role)},
          {"CSysGetMySelfGems", role.diamonds},
          {"CSysGetMySelfCoin", role.gold},
          {"CSysGetMySelfTotalBattle", PowerOf(tables, role.units, role.formation)},
          {"CSysGetVipLevel", VipLevel(role)}};
}

std::string GuideSteps(const Role& role) {
  std::string steps;
  // For int this covers bits 0 to 30 and leaves out the sign. A value of 5 has bits 0 and 2 set
  // and gives "0,2".
  for (int step = 0; step < std::numeric_limits<int>::digits; ++step) {
    if ((role.guide_steps >> step & 1) != 0) steps += (steps.empty() ? "" : ",") + std::to_string(step);
  }
  return steps;
}

// The last stage stays the highest unlocked. Once it is won the client is told of one past it, which names no
// row, so that it shows every stage passed.
int UnlockedStage(const Role& role) {
  // With stage 12, cleared 12 gives 13 and cleared 11 gives 12. A stage of 0 stays 0, although a
  // cleared of 0 would reach it.
  return role.stage > 0 && role.cleared >= role.stage ? role.stage + 1 : role.stage;
}

State ProgressOf(const Role& role) {
  return {{"CSysGetMySelfBattleArrayID", role.formation},
          {"SysGetUnlockCheckPointID", UnlockedStage(role)},
          {"CSysGetPlayerGuideID", GuideSteps(role)}};
}

// Told once, on entering. From then on the native layer knows best which map is shown.
State IdentityOf(const Tables& tables, const Role& role) {
  // Without a row for the starter the client gets an empty icon and model 0.
  const Row* starter = tables[Name::Item].Find(role.starter);
  return {{"CSysGetMySelfName", role.name},
          {"CSysGetMySelfHeadIcon", std::string(starter ? starter->Text("Lookface") : "")},
          {"CSysGetHeroModelID", starter ? starter->Int("Model") : 0},
          {"CSysGetCurrentSceneID", role.map}};
}

void Append(auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); }

State StateChanges(const Turn& turn, const Role& known) {
  const Role& role = turn.role;
  // known.id is 0 in an empty view, so the first report for a role always counts as entering.
  const bool entering = role.id != known.id;
  State state = entering ? IdentityOf(turn.tables, role) : State();
  if (const State head = HeadOf(turn.tables, role); entering || head != HeadOf(turn.tables, known)) {
    Append(state, head);
  }
  if (const State progress = ProgressOf(role); entering || progress != ProgressOf(known)) {
    Append(state, progress);
  }
  if (entering || role.units != known.units) state.emplace_back("CSysGetGoods", wire::Units(role.units));
  if (entering || role.tasks != known.tasks) state.emplace_back("CSysGetTaskInfo", wire::Tasks(role.tasks));
  return state;
}

// Tasks go before the bag, since the client counts collected items as the bag arrives.
std::vector<Call> ChangedLists(const Turn& turn, const View& view, const View& known) {
  std::vector<Call> calls;
  // This call and the bag's carry only a status. Their contents travel as state entries, which the
  // native layer takes in first.
  if (view.role.tasks != known.role.tasks) calls.push_back({kTasksEntryPoint, {kSuccess}});
  if (view.role.units != known.role.units || turn.resend_bag) calls.push_back({kBagEntryPoint, {kSuccess}});
  // Timers are compared by what is stored, so time merely passing sends nothing. The remaining
  // time is worked out only when the list goes out, which is why CatchUp empties the known timers
  // after a clock jump.
  if (view.role.timers != known.role.timers) {
    calls.push_back({kTimersEntryPoint, {kSuccess, wire::Timers(view.role.timers, turn.now)}});
  }
  if (view.contacts != known.contacts) {
    calls.push_back({kContactsEntryPoint, {kSuccess, wire::Contacts(view.contacts)}});
  }
  return calls;
}

std::vector<Call> Pushes(const Turn& turn, const View& known) {
  std::vector<Call> calls = turn.pushes;
  if (HeadOf(turn.tables, turn.role) != HeadOf(turn.tables, known.role)) {
    calls.push_back({"RefreshHeroInfoCallBack"});
  }
  if (turn.role.level > known.role.level) calls.push_back({"NetResponseUpgradeCallBack", {kSuccess}});
  // Starts after the last line of the known view, so that a line already delivered is not
  // repeated.
  for (const ChatLine& line : LinesAfter(turn, known.newest_line)) {
    calls.push_back({kChatEntryPoint, {kSuccess, line.channel, line.sender, line.text}});
  }
  return calls;
}

}  // namespace

Report ReportOn(const Turn& turn, const View& known, std::optional<Call> answer) {
  Report report;
  auto& [state, calls] = report.outbox;
  if (turn.login.role != 0) {
    // On entering, newest_line begins at the current end of the chat, so older lines are not
    // delivered later.
    report.view = {turn.role, ContactsOf(turn), NewestLine(turn.db)};
    state = StateChanges(turn, known.role);
  }
  // A client that is just entering asks for its lists itself.
  const bool playing = turn.login.role != 0 && turn.login.role == known.role.id;
  if (playing) calls = ChangedLists(turn, report.view, known);
  if (answer) calls.push_back(std::move(*answer));
  if (playing) Append(calls, Pushes(turn, known));
  return report;
}

}  // namespace realm
