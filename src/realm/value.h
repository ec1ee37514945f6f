#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace realm {

using Time = std::int64_t;  // seconds since 1970, UTC

// What passes to and from the client and the database. The empty state is "absent".
using Value = std::variant<std::monostate, std::int64_t, std::string>;

// A call of one of the client's entry points.
struct Call {
  std::string_view name;
  std::vector<Value> arguments;
};

// What is ready for the client. The native layer takes in `state` before it makes the calls.
struct Outbox {
  std::vector<std::pair<std::string_view, Value>> state;
  std::vector<Call> calls;
};

}  // namespace realm
