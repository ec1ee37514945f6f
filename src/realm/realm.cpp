#include "realm/realm.h"

#include <fmt/format.h>

#include "realm/message.h"
#include "realm/session.h"

namespace realm {
namespace {

using nlohmann::json;

Value ToValue(const json& argument) {
  if (argument.is_string()) return argument.get<std::string>();
  if (argument.is_number_integer()) return argument.get<std::int64_t>();
  if (argument.is_number_float()) return fmt::format("{}", argument.get<double>());  // 12.0 reads as "12"
  return {};
}

json ToJson(const Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

std::vector<Message> ToMessages(const Outbox& outbox) {
  std::vector<Message> messages;
  if (!outbox.state.empty()) {
    json state = json::object();
    for (const auto& [query, answer] : outbox.state) state[std::string(query)] = ToJson(answer);
    messages.push_back({std::string(kStateMessage), json::array({std::move(state)})});
  }
  for (const Call& call : outbox.calls) {
    json arguments = json::array();
    for (const Value& argument : call.arguments) arguments.push_back(ToJson(argument));
    messages.push_back({std::string(call.name), std::move(arguments)});
  }
  return messages;
}

}  // namespace

Realm::Realm(const std::filesystem::path& file, const tables::Tables& tables, Clock clock,
             std::uint64_t seed) {
  try {
    session_ = std::make_unique<Session>(file, tables, std::move(clock), seed);
  } catch (const StorageError& error) {
    throw OpenError(fmt::format("无法打开存档 {}（{}）", file.string(), error.what()));
  }
}

Realm::~Realm() = default;

std::vector<Message> Realm::Handle(std::string_view request, const json& arguments) {
  std::vector<Value> values;
  for (const json& argument : arguments) values.push_back(ToValue(argument));
  return ToMessages(session_->Handle(request, values));
}

std::vector<Message> Realm::Poll() { return ToMessages(session_->Poll()); }

void Realm::Disconnect() { session_->Disconnect(); }

std::string Realm::RandomName(std::string_view kind) { return session_->RandomName(kind); }

std::string Realm::IssueReceipt(int reward_id) { return session_->IssueReceipt(reward_id); }

}  // namespace realm
