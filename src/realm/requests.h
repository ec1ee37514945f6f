#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "realm/status.h"
#include "realm/turn.h"
#include "realm/value.h"

namespace realm {

// What a handler makes of a request. A bare code will do: 1 accepts the request and any other refuses it.
struct Answer {
  Answer(Enumeration auto status, std::vector<Value> more = {})
      : code(Code(status)), details(std::move(more)), accepted(code == Code(Status::Success)) {}

  // Not a success, and yet it happened and was paid for: a lost battle, an unlucky formula.
  static Answer Setback(Enumeration auto status, std::vector<Value> more = {}) {
    Answer answer(status, std::move(more));
    answer.accepted = true;
    return answer;
  }

  // Accepted, and the client hears of it in another way.
  static Answer Silent() {
    Answer answer(Status::Success);
    answer.silent = true;
    return answer;
  }

  int code;
  std::vector<Value> details;  // the entry point's arguments after the code
  bool accepted;
  bool silent = false;
};

// The type of an argument that means nothing to this realm.
struct Ignored {};

// Each is false when the argument is not of that type. A number may come as a text, and a text as a number.
bool Decode(const Value& argument, int& number);
bool Decode(const Value& argument, std::string& text);
inline bool Decode(const Value&, Ignored&) { return true; }

enum class Access { Anyone, Account, Role };

struct Route {
  std::string_view request;
  std::string_view entry_point;        // that takes the answer; empty for none
  std::vector<Value> refusal_details;  // what a refusal passes after its code
  Access access = Access::Role;
  int failure = Code(Status::Failed);  // for bad arguments, missing access and storage that fails
};

struct Request : Route {
  // Gives nothing when the arguments do not fit the handler.
  std::function<std::optional<Answer>(Turn&, std::span<const Value>)> run;

  bool Admits(const Login& login) const;
  // The call that brings this answer to the client, if it takes one.
  std::optional<Call> CallFor(const Answer& answer) const;
  Answer Failure() const { return static_cast<Status>(failure); }
};

// Every request by its name. A handler's signature says what it takes, and it only runs when given that.
class Requests {
 public:
  template <class... Parameters>
  void Add(Route route, Answer (*handler)(Turn&, Parameters...)) {
    const auto run = [handler](Turn& turn, std::span<const Value> arguments) -> std::optional<Answer> {
      if (arguments.size() != sizeof...(Parameters)) return std::nullopt;
      const auto decode_and_call = [&](auto&&... values) -> std::optional<Answer> {
        [[maybe_unused]] auto next = arguments.begin();
        if (!(Decode(*next++, values) && ...)) return std::nullopt;
        return handler(turn, values...);
      };
      return std::apply(decode_and_call, std::tuple<std::remove_cvref_t<Parameters>...>{});
    };
    Insert({std::move(route), run});
  }

  const Request* Find(std::string_view name) const;

 private:
  void Insert(Request request);

  std::map<std::string_view, Request> by_name_;
};

}  // namespace realm
