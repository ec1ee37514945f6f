/*
 * Writes down calls the game makes to its native layer and hands the originals on. A record is an
 * array with the call's name in front of its arguments; it is a copy, so masking a password or a
 * platform user id in it does not change what the layer receives. Ask leaves no record, but it
 * collects ids that Mask later looks for.
 */
#include "playtest/recorder.h"

#include "local/layer.h"

namespace playtest {
namespace {

constexpr std::string_view kMask = "***";

// Where a recorded call has its password; the call's name is at 0.
constexpr std::array<std::pair<std::string_view, std::size_t>, 2> kPasswords{{
    {"CSysNetRegisterGame", 2},
    {"CSysNetLoginGame", 4},
}};

constexpr std::array<std::string_view, 2> kPlatformIdKeys{local::kPlatformUserIdKey,
                                                          "KeyOfMacAddrFromServer"};

}  // namespace

void Recorder::Send(std::string_view name, const Json& arguments) {
  Mask(Record(name, arguments));
  layer_.Send(name, arguments);
}

Json Recorder::Ask(std::string_view name, const Json& arguments) {
  const auto stub = stubs_.find(name);
  // Only a query without arguments is answered from a stub; the same name with arguments goes to
  // the layer.
  Json answer = stub != stubs_.end() && arguments.empty() ? *stub : layer_.Ask(name, arguments);
  if (name == "CSysGetPlatformUserID" && answer.is_string()) platform_ids_.insert(answer.get<std::string>());
  return answer;
}

engine::Ref<engine::Node> Recorder::Create(std::string_view name, const Json& arguments) {
  if (name != "CWarGameScene") Record(name, arguments);
  return layer_.Create(name, arguments);
}

void Recorder::Command(std::string_view name, engine::Node& node, const Json& arguments) {
  Json& call = Record(name, arguments);
  // The null marks the node's place, right after the name.
  call.insert(call.begin() + 1, nullptr);
  layer_.Command(name, node, arguments);
}

Json& Recorder::Record(std::string_view name, const Json& arguments) {
  // The reference returned is good only until the next call is added to sent_, which may move the
  // elements.
  Json& call = sent_.emplace_back(arguments);
  call.insert(call.begin(), name);
  return call;
}

void Recorder::Mask(Json& call) {
  for (const auto& [request, place] : kPasswords) {
    if (call.front() != request) continue;
    // The name is already in front, so place 2 is the second argument of the call.
    call.at(place) = kMask;
    // An earlier run may have stored the platform user id as the account, and this one never asked for it.
    for (const std::string_view key : kPlatformIdKeys) platform_ids_.insert(Credentials().Get(key));
  }
  platform_ids_.erase("");
  for (Json& argument : call) {
    if (argument.is_string() && platform_ids_.contains(argument.get<std::string>())) argument = kMask;
  }
}

}  // namespace playtest
