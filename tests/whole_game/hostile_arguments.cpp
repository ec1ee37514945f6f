/*
 * Makes random arguments for entry points, mixing plausible values, which get past simple checks,
 * with absurd numbers, odd texts and broken or huge JSON. OfEveryShape puts together seven
 * argument lists from Status, Number, Text and Document. Document hands out JSON as text and
 * builds its larger ones with Record and Records, which call each other with a depth that ends the
 * nesting at 0.
 */
#include "whole_game/hostile_arguments.h"

#include <array>
#include <limits>
#include <string_view>

namespace test {
namespace {

using Json = HostileArguments::Json;
using Limits = std::numeric_limits<int>;

// Values at or beyond the edges of int, where a cast or an added 1 overflows, and one fraction. As
// the array holds doubles, even -1 arrives as a floating-point JSON number.
constexpr auto kAbsurdNumbers = std::to_array<double>(
    {-1, -101, 999'999'999, Limits::max(), Limits::max() - 1, Limits::min(), 0.5, 1e12, -1e300, 1e300});
// Places, states, timers, bag slots, NPCs and items.
constexpr auto kSoundNumbers = std::to_array(
    {0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 20, 101, 102, 169, 1012, 2011, 3011, 4001, 5007, 7011, 10101});

// Among these are placeholders of printf and fmt, markup, control characters, a character of four
// UTF-8 bytes, bytes that are not UTF-8, separated lists of odd lengths and a path that climbs out
// of its folder.
constexpr auto kTexts = std::to_array<std::string_view>(
    {"", "nil", "青衣客", "%s%n{}{0", "<b>&amp;\"'\\", "\n\t\r", "\xF0\x9F\x90\x92", "\xFF\xC3", "1:2:3",
     "-1,x,,99", "2:2:2:2:2:2:2:2:2:2", "../../etc/passwd"});
// Some of these do not parse, and others are valid JSON of an unexpected kind. 1e999 is too large
// for a double.
constexpr auto kMalformed = std::to_array<std::string_view>(
    {"", "{", "[1,", "null", "true", "7", "\"x\"", "[]", "{}", "[[]]", "[null]", "[{}]", "[1e999]", "\xFF"});

// Record gives these a number, now and then a text, and leaves some out. Names such as "1" are
// object keys, not list positions.
constexpr auto kNumberMembers = std::to_array<std::string_view>({"1",
                                                                 "2",
                                                                 "3",
                                                                 "6",
                                                                 "Amount",
                                                                 "CatapultID",
                                                                 "ChannelStatus",
                                                                 "EntityID",
                                                                 "Gem1",
                                                                 "Gem5",
                                                                 "IsOnLine",
                                                                 "ItemType",
                                                                 "Itensify",
                                                                 "Location",
                                                                 "ModelID",
                                                                 "Num",
                                                                 "OnlineCrowd",
                                                                 "Position",
                                                                 "RemainingTime",
                                                                 "State",
                                                                 "StatusCode",
                                                                 "TaskID",
                                                                 "TimerID",
                                                                 "Type",
                                                                 "channelRecommend",
                                                                 "serverNum",
                                                                 "ID",
                                                                 "Used",
                                                                 "ChannelServerNo"});
constexpr auto kTextMembers =
    std::to_array<std::string_view>({"Name", "ChannelServerName", "ChannelServerUrl"});
constexpr int kLongTextBytes = 5000;
constexpr int kDeepNesting = 10'000;

// Some of the texts are not valid UTF-8, and the default error handler would throw on them.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Five of the lists begin with a status. The last two put a document or a text in its place, so
// that the first argument has the wrong type too. Values are drawn anew on each call.
std::vector<Json> HostileArguments::OfEveryShape() {
  return {Json::array({Status(), Number(), Number(), Number()}),
          Json::array({Status(), Document()}),
          Json::array({Status(), Text()}),
          Json::array({Status(), Number(), Document()}),
          Json::array({Status(), Number(), Text(), Text()}),
          Json::array({Document(), Number()}),
          Json::array({Text(), Text()})};
}

// One number in four is absurd. In the sound list 1 stands three times and 0 and 2 twice, which
// makes them likelier picks.
Json HostileArguments::Number() { return OneIn(4) ? Json(Pick(kAbsurdNumbers)) : Json(Pick(kSoundNumbers)); }

std::string HostileArguments::Text() {
  return OneIn(20) ? std::string(kLongTextBytes, 'W') : std::string(Pick(kTexts));
}

std::string HostileArguments::Document() {
  // The chances apply in turn, each to what the earlier ones left over: 39/40 × 5/6 × 4/5 means
  // that about 65 in 100 documents reach the last line and consist of records.
  if (OneIn(40)) return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
  if (OneIn(6)) return std::string(Pick(kMalformed));
  if (OneIn(5)) return Dump({Number(), Number(), Number()});
  return Dump(OneIn(3) ? Record(1) : Records(0));
}

// Two times in three this is 1, so that many calls get beyond a check of the status and reach the
// code that reads the other arguments.
Json HostileArguments::Status() { return OneIn(3) ? Number() : Json(1); }

Json HostileArguments::Record(int depth) {
  // Json{Number(), Number()} becomes a list of two. The library would read a pair as an object
  // member only if it began with a text.
  Json record{{"Values", OneIn(5) ? Number() : Json{Number(), Number()}}};
  for (const std::string_view member : kNumberMembers) {
    // About one member in twelve is left out, and one in 25 of the rest holds a text where a
    // number belongs.
    if (!OneIn(12)) record[member] = OneIn(25) ? Json(Text()) : Number();
  }
  for (const std::string_view member : kTextMembers) record[member] = Text();
  // At depth 0 these members are absent, which ends the recursion. serverList is nested as real
  // JSON, whereas Monsters and Rewards are JSON dumped to text, so a reader has to parse them a
  // second time.
  if (depth > 0) {
    record["serverList"] = Records(depth - 1);
    record["Monsters"] = Dump(Records(depth - 1));
    record["Rewards"] = Dump(Record(depth - 1));
  }
  return record;
}

Json HostileArguments::Records(int depth) {
  Json records = Json::array();
  // The count is drawn once, before the first record. A draw of 0 leaves an empty list.
  for (int count = random_.Draw(8); count > 0; --count) records.push_back(Record(depth));
  return records;
}

}  // namespace test
