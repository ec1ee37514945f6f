#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "realm/society.h"
#include "realm/turn.h"

namespace realm {

// What a client has been told. No rule marks anything as changed: the difference between two views is what
// gets delivered, whether this connection's request made it or another's.
struct View {
  Role role;
  std::vector<Contact> contacts;
  std::int64_t newest_line = 0;
};

struct Report {
  View view;
  Outbox outbox;
};

// Brings a client that knows `known` up to the end of the turn: changed state and lists, then the answer,
// then the pushes.
Report ReportOn(const Turn& turn, const View& known, std::optional<Call> answer);

inline constexpr std::string_view kBagEntryPoint = "RefreshBagJsonCallBack";
inline constexpr std::string_view kTasksEntryPoint = "TaskDataCallBack";
inline constexpr std::string_view kTimersEntryPoint = "GameTimerCallBack";
inline constexpr std::string_view kContactsEntryPoint = "RequestAllFriendCallBack";

}  // namespace realm
