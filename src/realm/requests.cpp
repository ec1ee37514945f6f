/*
 * Holds the requests by name and supplies what surrounds a handler's run: decoding its arguments,
 * checking the login and shaping the call that carries its answer.
 */
#include "realm/requests.h"

#include <charconv>
#include <utility>

namespace realm {

bool Decode(const Value& argument, int& number) {
  if (const auto* whole = std::get_if<std::int64_t>(&argument)) {
    // The cast cuts a number too large for int, so `number` counts only when the result is true.
    number = static_cast<int>(*whole);
    return std::in_range<int>(*whole);
  }
  const auto* text = std::get_if<std::string>(&argument);
  if (!text) return false;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  // The whole text must be the number: "12" passes, "12a" and "" do not.
  return error == std::errc() && stop == end;
}

bool Decode(const Value& argument, std::string& text) {
  if (const auto* number = std::get_if<std::int64_t>(&argument)) text = std::to_string(*number);
  if (const auto* given = std::get_if<std::string>(&argument)) text = *given;
  return !std::holds_alternative<std::monostate>(argument);
}

bool Request::Admits(const Login& login) const {
  if (access == Access::Role) return login.role != 0;
  return access == Access::Anyone || login.account != 0;
}

std::optional<Call> Request::CallFor(const Answer& answer) const {
  if (entry_point.empty() || answer.silent) return std::nullopt;
  // A refusal drops the handler's own details for those of the route.
  Call call{entry_point, answer.accepted ? answer.details : refusal_details};
  call.arguments.emplace(call.arguments.begin(), answer.code);
  return call;
}

const Request* Requests::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : &found->second;
}

void Requests::Insert(Request request) {
  const std::string_view name = request.request;
  // The key views the route's characters, which must outlive the map. A name added twice keeps its
  // first request.
  by_name_.emplace(name, std::move(request));
}

}  // namespace realm
