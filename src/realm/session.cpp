/*
 * Runs the client's requests against the shared file and works out what the client must be told.
 * Handle answers the greetings without the file, checks that the login admits the request and
 * leaves the rest to Run, which does it in one write transaction. Poll notices commits in the file
 * and reports them through CatchUp. Both paths compare against known_, the view last reported, and
 * replace it once the new report is complete. A displaced login ends in Kick, which clears login_
 * and known_ together.
 */
#include "realm/session.h"

#include <cstdlib>
#include <utility>

#include "realm/features/features.h"
#include "realm/log.h"
#include "realm/schema.h"
#include "realm/wire.h"

namespace realm {
namespace {

enum class Connection { Connecting = 1, Connected = 2 };

constexpr std::string_view kConnect = "ConnectLoginServer";

// Polls come several times a second. After a longer gap the client's own countdowns have fallen behind.
constexpr Time kClockJump = 5;

Outbox Refusal(const Request& request, const Answer& answer) {
  Outbox outbox;
  if (auto call = request.CallFor(answer)) outbox.calls.push_back(std::move(*call));
  return outbox;
}

// What is answered before any login, and without the file.
std::optional<Outbox> Greet(std::string_view request) {
  if (request == kConnect) {
    return Outbox{.calls = {{"ConnectServerCallback", {Code(Connection::Connecting)}},
                            {"ConnectServerCallback", {Code(Connection::Connected)}}}};
  }
  if (request == "CSysNetVersioned") {
    return Outbox{.calls = {{"ConnectVersionCallback", {wire::CurrentVersion()}}}};
  }
  if (request == "CSysNetServerList") {
    return Outbox{.state = {{"CLoginGetServerList", wire::ServerList()}},
                  .calls = {{"ConnectServerListCallback", {Code(Status::Success)}}}};
  }
  return std::nullopt;
}

Requests AllRequests() {
  Requests requests;
  for (const auto add :
       {AddAccounts, AddBag, AddCampaign, AddCapture, AddChat, AddFormation, AddFriends, AddGuide, AddIdling,
        AddLottery, AddPayment, AddShop, AddSignIn, AddSynthesis, AddTasks, AddTraining}) {
    add(requests);
  }
  return requests;
}

}  // namespace

// `tables` is kept by reference and has to outlive the session. Members are initialised in the
// order of their declaration, so clock_ and db_ are ready when polled_at_ and the constructor's
// body use them. The presence path is the file's own name with a suffix: "a.db" gives
// "a.db-online".
Session::Session(const std::filesystem::path& file, const Tables& tables, Clock clock, std::uint64_t seed)
    : db_(file),
      tables_(tables),
      clock_(std::move(clock)),
      seed_(seed),
      dice_(seed),
      presence_(std::filesystem::path(file) += "-online"),
      requests_(AllRequests()),
      polled_at_(clock_()) {
  // SQLite does not wait its turn when two windows switch a new file to WAL at the same moment.
  presence_.RunAlone([this] { PrepareSchema(db_, [this] { SettleResidents(db_, tables_); }); });
}

Outbox Session::Handle(std::string_view name, std::span<const Value> arguments) {
  // Connecting again drops the earlier login, so that the next one starts from an empty view.
  if (name == kConnect) Disconnect();
  if (auto greeting = Greet(name)) return std::move(*greeting);

  const Request* request = requests_.Find(name);
  if (!request) {
    Log().warn("unknown request {}", name);
    return {};
  }
  if (!request->Admits(login_)) return Refusal(*request, request->Failure());
  try {
    return Run(*request, arguments);
  } catch (const StorageError& error) {
    Log().error("{} could not be stored: {}", name, error.what());
    unsaved_ = error.cause;
    return Refusal(*request, request->Failure());
  }
}

Outbox Session::Run(const Request& request, std::span<const Value> arguments) {
  // The early returns below leave without Commit, so a refused or displaced request keeps none of
  // its writes.
  Transaction transaction(db_, Transaction::Mode::Write);
  if (request.access != Access::Anyone && IsDisplaced(db_, login_)) return Kick();

  Turn turn = BeginTurn();
  // The request changes turn.role in place, so the copy has to be taken before it runs.
  const Role stored = turn.role;
  const std::optional<Answer> answer = request.run(turn, arguments);
  if (!answer) Log().warn("{} was given the wrong arguments", request.request);
  if (!answer || !answer->accepted) return Refusal(request, answer.value_or(request.Failure()));

  if (request.access == Access::Role) SaveRole(db_, turn.role, stored);
  // Reads inside the transaction and so sees the request's own writes. If this throws, nothing has
  // been committed and known_ is still what the client knows.
  Report report = ReportOn(turn, known_, request.CallFor(*answer));
  transaction.Commit();

  // Only after the commit, so that a StorageError before it leaves the session in step with the
  // file.
  login_ = turn.login;
  known_ = std::move(report.view);
  presence_.Play(login_.role);
  return std::move(report.outbox);
}

Outbox Session::Poll() {
  // Here rather than at each commit, so that a burst of requests waits for the disk once.
  db_.Settle();
  const Time last_poll = std::exchange(polled_at_, clock_());
  if (login_.account == 0) return {};
  // Polls at 100 and 106 are 6 seconds apart and count as a jump, 100 and 105 do not. The absolute
  // value also catches a clock that was set back.
  const bool clock_jumped = std::abs(polled_at_ - last_poll) > kClockJump;
  try {
    const std::int64_t revision = db_.SettledRevision();
    if (revision == revision_ && !clock_jumped) return {};
    Outbox outbox = CatchUp(clock_jumped);
    // Set after CatchUp, so that when it throws, a new revision still counts as unseen at the next
    // poll.
    revision_ = revision;
    return outbox;
  } catch (const StorageError& error) {
    Log().error("cannot read the file: {}", error.what());
    return {};
  }
}

Outbox Session::CatchUp(bool clock_jumped) {
  const Transaction reading(db_, Transaction::Mode::Read);
  if (IsDisplaced(db_, login_)) return Kick();
  if (clock_jumped) known_.role.timers.clear();  // so that they count as changed
  Report report = ReportOn(BeginTurn(), known_, std::nullopt);
  known_ = std::move(report.view);
  return std::move(report.outbox);
}

void Session::Disconnect() {
  login_ = {};
  known_ = {};
  presence_.Play(0);
}

Outbox Session::Kick() {
  Disconnect();
  return {.calls = {{"QuitGameCallback"}}};
}

Turn Session::BeginTurn() {
  Role role = login_.role != 0 ? LoadRole(db_, login_.role) : Role();
  return {db_, tables_, dice_, presence_, clock_(), login_, std::move(role)};
}

std::string Session::RandomName(std::string_view kind) {
  return SuggestName(db_, dice_, login_.server, kind);
}

// Runs in a transaction of its own, outside any request. An empty result means that no role has
// entered or that storing failed; in the second case unsaved_ holds the cause.
std::string Session::IssueReceipt(int reward_id) {
  if (login_.role == 0) return {};
  try {
    Transaction transaction(db_, Transaction::Mode::Write);
    std::string receipt = RecordReceipt(db_, login_.role, reward_id, seed_);
    transaction.Commit();
    return receipt;
  } catch (const StorageError& error) {
    Log().error("a receipt could not be stored: {}", error.what());
    unsaved_ = error.cause;
    return {};
  }
}

}  // namespace realm
