/*
 * Turns game records into the JSON texts that the client reads. ListOf applies one converter to
 * each record, and the public functions dump the result. Loot is written either as AwardMap, with
 * one value for each kind, or as lists that keep all items. Text has to be valid UTF-8 by the time
 * it gets here, since nlohmann's dump throws otherwise.
 */
#include "realm/wire.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "realm/servers.h"

namespace realm::wire {
namespace {

using nlohmann::json;

enum class TaskState { UnderWay = 1, Done = 3 };
constexpr int kNoUpdateNeeded = 0;
constexpr int kIdleCrowd = 0;

json ListOf(const auto& records, auto convert) {
  // Explicitly an array, so that no records give "[]"; a default json would give "null".
  json list = json::array();
  for (const auto& record : records) list.push_back(convert(record));
  return list;
}

json ServerJson(const GameServer& server) {
  // nlohmann writes a bool as true or false, so flags are converted to get 1 or 0. The server
  // number goes out as a string.
  return {{"ChannelServerNo", std::to_string(server.number)},
          {"ChannelServerName", server.name},
          {"ChannelServerUrl", server.address},
          {"ChannelStatus", Code(server.state)},
          {"OnlineCrowd", kIdleCrowd},
          {"channelRecommend", int{server.recommended}}};
}

json UnitJson(const Unit& unit) {
  json record{{"ID", std::to_string(unit.id)}, {"ItemType", unit.item},
              {"Position", int{unit.hero}},    {"Used", std::to_string(unit.used)},
              {"Itensify", unit.intensify},    {"Location", unit.location},
              {"Amount", unit.amount}};
  // The number follows the position, so an empty socket is written too and the later ones keep
  // their names: 7, 0, 9 become Gem1 7, Gem2 0 and Gem3 9.
  for (int number = 1; const int socket : unit.sockets) record["Gem" + std::to_string(number++)] = socket;
  return record;
}

json TaskJson(const Task& task) {
  // A task counts as under way for as long as it has an entity; with entity 0 it is reported as
  // done.
  return {{"TaskID", task.task},
          {"State", Code(task.entity != 0 ? TaskState::UnderWay : TaskState::Done)},
          {"Num", task.progress},
          {"EntityID", task.entity}};
}

json ContactJson(const Contact& contact) {
  return {{"Name", contact.name},
          {"ModelID", contact.starter},
          {"IsOnLine", int{contact.online}},
          {"State", int{contact.is_friend}},
          {"CatapultID", contact.capture}};
}

// Repeats each item by its count: item 501 with a count of 3 is listed three times.
std::vector<int> ItemsOf(const Loot& loot) {
  std::vector<int> items;
  for (const Reward& reward : loot) {
    if (reward.kind == RewardKind::Item) items.insert(items.end(), reward.count, reward.value);
  }
  return items;
}

constexpr std::array kShownAmounts{RewardKind::Diamonds, RewardKind::Gold, RewardKind::Exp};

// Has room for one value of each kind, so of a sweep's items it names the first.
std::string AwardMap(const Loot& loot) {
  json awards = json::object();
  const auto put = [&](RewardKind kind, int value) { awards[std::to_string(Code(kind))] = value; };
  for (const RewardKind kind : kShownAmounts) {
    // Rewards of one kind are summed, so gold of 30 and 20 appears as 50. A kind with nothing to
    // show is left out.
    if (const int total = Total(loot, kind); total > 0) put(kind, total);
  }
  if (const std::vector items = ItemsOf(loot); !items.empty()) put(RewardKind::Item, items.front());
  return awards.dump();
}

}  // namespace

std::string CurrentVersion() { return json{{"StatusCode", kNoUpdateNeeded}}.dump(); }

std::string ServerList() {
  return json{{"serverNum", kServers.size()}, {"serverList", ListOf(kServers, ServerJson)}}.dump();
}

std::string Units(std::span<const Unit> units) { return ListOf(units, UnitJson).dump(); }

std::string Tasks(std::span<const Task> tasks) { return ListOf(tasks, TaskJson).dump(); }

std::string Timers(std::span<const Timer> timers, Time now) {
  // Never below 0: the client would not show a hang-up that ended while the player was away.
  const auto convert = [now](const Timer& timer) -> json {
    return {{"ID", timer.id}, {"TimerID", timer.kind}, {"RemainingTime", std::max(Time{0}, timer.due - now)}};
  };
  return ListOf(timers, convert).dump();
}

std::string OneContact(const Contact& contact) { return ContactJson(contact).dump(); }

std::string Contacts(std::span<const Contact> contacts) { return ListOf(contacts, ContactJson).dump(); }

std::string RewardList(const Loot& loot) {
  json list = json::array();
  const auto put = [&](RewardKind kind, const std::vector<int>& values) {
    list.push_back({{"Type", Code(kind)}, {"Values", values}});
  };
  // Amounts become a list with a single total, while items keep every value, so all entries have
  // the same shape.
  for (const RewardKind kind : kShownAmounts) {
    if (const int total = Total(loot, kind); total > 0) put(kind, {total});
  }
  if (const std::vector items = ItemsOf(loot); !items.empty()) put(RewardKind::Item, items);
  return list.dump();
}

// Names each item reward once and ignores its count, unlike ItemsOf.
std::string ItemIds(const Loot& loot) {
  json ids = json::array();
  for (const Reward& reward : loot) {
    if (reward.kind == RewardKind::Item) ids.push_back(reward.value);
  }
  return ids.dump();
}

std::string Battle(int status, std::span<const Unit> enemies, const Loot& loot) {
  // Monsters and Rewards are JSON texts inside strings, so the client has to parse them a second
  // time. Without enemies Monsters is an empty string, not "[]".
  return json{{"StatusCode", status},
              {"Monsters", enemies.empty() ? "" : Units(enemies)},
              {"Rewards", AwardMap(loot)}}
      .dump();
}

std::string Sweep(const Loot& loot) {
  return json{{"StatusCode", Code(Status::Success)}, {"Rewards", AwardMap(loot)}}.dump();
}

}  // namespace realm::wire
