/*
 * Carries requests and answers between the client's JSON and the session's values, and words
 * storage failures for the player. Handle and Poll share one path: the session runs, ToMessages
 * puts its outbox in order, and WithUnsaved adds a notice at the end if a change was not stored. A
 * failure to open leaves the constructor as OpenError instead, so a Realm that was built has a
 * session.
 */
#include "realm/realm.h"

#include <fmt/format.h>

#include "realm/log.h"
#include "realm/message.h"
#include "realm/session.h"

namespace realm {
namespace {

using nlohmann::json;

// Booleans, null, arrays and objects end as the empty value, which Decode accepts neither as a
// number nor as a text.
Value ToValue(const json& argument) {
  if (argument.is_string()) return argument.get<std::string>();
  if (argument.is_number_integer()) return argument.get<std::int64_t>();
  // As a text, a whole float still passes where a handler takes an int, while 12.5 is refused
  // there because parsing stops at the dot.
  if (argument.is_number_float()) return fmt::format("{}", argument.get<double>());  // 12.0 reads as "12"
  return {};
}

json ToJson(const Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

using Cause = StorageError::Cause;

// What went wrong, in words a player can act on, and where. One line each, to fit the message box.
struct Reason {
  std::string_view what;
  std::string_view before_starting;  // what to do about it, when the file cannot be opened
  // Empty where there is nothing to advise; Lines then leaves that line out.
  std::string_view before_retrying;  // and when a change could not be stored
  bool names_folder = false;         // rather than the file
};

// Other leaves the switch for the general text below, which also catches a value outside the
// enumeration.
Reason Explain(Cause cause) {
  switch (cause) {
    case Cause::Damaged:
      return {"存档已损坏。", "游戏没有改动它。", ""};
    case Cause::Newer:
      return {"存档来自更新版本的游戏。", "请用新版本打开它。", ""};
    case Cause::Foreign:
      return {"这不是本游戏的存档。", "游戏没有改动它。", ""};
    case Cause::ReadOnly:
      return {"存档是只读的。", "请允许写入后再启动游戏。", "请允许写入后再试。"};
    case Cause::Unwritable:
      return {"存档的文件夹不能写入。", "请允许写入后再启动游戏。", "请允许写入后再试。", true};
    case Cause::Full:
      return {"磁盘已满。", "请腾出空间后再启动游戏。", "请腾出空间后再试。", true};
    case Cause::WriteFailed:
      return {"存档写不进磁盘。", "请看看磁盘是否已满。", "请看看磁盘是否已满。", true};
    case Cause::Busy:
      return {"存档正被另一个程序占用。", "请稍后再启动游戏。", "请再试一次。"};
    case Cause::Folder:
      return {"存档的位置上是一个文件夹。", "请移走它后再启动游戏。", "请移走它后再试。"};
    case Cause::Other:
      break;
  }
  return {"存档无法读写。", "游戏没有改动它。", ""};
}

std::string Lines(std::string_view first, std::string_view advice, const Reason& reason,
                  const std::filesystem::path& file, const std::filesystem::path& in_the_way = {}) {
  // The most exact place wins: a path the error itself named, then the folder if the reason lies
  // there, then the save file.
  const std::string place = (!in_the_way.empty()   ? in_the_way
                             : reason.names_folder ? file.parent_path()
                                                   : file)
                                .string();
  return advice.empty() ? fmt::format("{}\n{}", first, place)
                        : fmt::format("{}\n{}\n{}", first, advice, place);
}

std::string Refusal(const StorageError& error, const std::filesystem::path& file) {
  const Reason reason = Explain(error.cause);
  return Lines(reason.what, reason.before_starting, reason, file, error.place);
}

std::string Loss(Cause cause, const std::filesystem::path& file) {
  const Reason reason = Explain(cause);
  // Lines takes a view of this temporary text, which lives until the call has returned.
  return Lines(fmt::format("刚才的操作没有保存：{}", reason.what), reason.before_retrying, reason, file);
}

std::vector<Message> ToMessages(const Outbox& outbox) {
  std::vector<Message> messages;
  // With no changed state there is no state message at all, rather than one with an empty object.
  if (!outbox.state.empty()) {
    json state = json::object();
    for (const auto& [query, answer] : outbox.state) state[std::string(query)] = ToJson(answer);
    messages.push_back({std::string(kStateMessage), json::array({std::move(state)})});
  }
  for (const Call& call : outbox.calls) {
    // Starting from an array makes a call without arguments carry [] and not null.
    json arguments = json::array();
    for (const Value& argument : call.arguments) arguments.push_back(ToJson(argument));
    messages.push_back({std::string(call.name), std::move(arguments)});
  }
  return messages;
}

}  // namespace

Realm::Realm(const std::filesystem::path& file, const tables::Tables& tables, Clock clock, std::uint64_t seed)
    : file_(file) {
  try {
    session_ = std::make_unique<Session>(file, tables, std::move(clock), seed);
  } catch (const StorageError& error) {
    // The log gets the technical text and the player the worded one. Exceptions other than
    // StorageError pass through as they are.
    Log().error("cannot open {}: {}", file.string(), error.what());
    throw OpenError(Refusal(error, file));
  }
}

// Defined here because the header only declares Session, and unique_ptr needs the whole type to
// delete it.
Realm::~Realm() = default;

std::vector<Message> Realm::Handle(std::string_view request, const json& arguments) {
  std::vector<Value> values;
  for (const json& argument : arguments) values.push_back(ToValue(argument));
  return WithUnsaved(ToMessages(session_->Handle(request, values)));
}

std::vector<Message> Realm::Poll() { return WithUnsaved(ToMessages(session_->Poll())); }

std::vector<Message> Realm::WithUnsaved(std::vector<Message> messages) {
  // The session has already run when this is asked, so a failure in this very request is reported
  // along with its answer.
  if (const auto cause = session_->TakeUnsaved()) {
    messages.push_back({std::string(kUnsavedMessage), json::array({Loss(*cause, file_)})});
  }
  return messages;
}

void Realm::Disconnect() { session_->Disconnect(); }

std::string Realm::RandomName(std::string_view kind) { return session_->RandomName(kind); }

std::string Realm::IssueReceipt(int reward_id) { return session_->IssueReceipt(reward_id); }

}  // namespace realm
