/*
 * Reads a track from its text and gives its value at any time. The constructor insists on at least
 * one key and on times that do not go back. The lookups rest on both: FirstKeyAfter searches the
 * sorted keys, and the two readers choose between the key it finds and the one before.
 */
#include "engine/track.h"

#include <algorithm>
#include <cmath>

#include "engine/parse.h"

namespace engine {
namespace {

constexpr Named<Ease> kEases[] = {{"", Ease::kLinear},       {"linear", Ease::kLinear}, {"in", Ease::kIn},
                                  {"out", Ease::kOut},       {"inout", Ease::kInOut},   {"back", Ease::kBack},
                                  {"bounce", Ease::kBounce}, {"step", Ease::kStep}};

}  // namespace

Track::Track(std::string_view keys, std::string_view ease, const ParseValue& parse_time,
             const ParseValue& parse_value) {
  for (const std::string_view key : Words(keys)) {
    const std::vector<std::string_view> fields = Split(key, ':');
    if (fields.size() != 2 && fields.size() != 3) ThrowExpected("time:value or time:value:ease", key);
    const float time = parse_time(fields[0]);
    // Equal times pass and make a jump: with "1:0 1:5" the value at 1 is 5.
    if (!keys_.empty() && time < EndTime()) ThrowExpected("keys in order of time", key);
    keys_.push_back(
        {time, parse_value(fields[1]), ParseChoice(kEases, "ease", fields.size() == 3 ? fields[2] : ease)});
  }
  if (keys_.empty()) ThrowExpected("keys", keys);
}

std::vector<Track::Keyframe>::const_iterator Track::FirstKeyAfter(float time) const {
  // Strictly after, so a key counts as reached at its exact time.
  return std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
}

float Track::ValueAt(float time) const {
  const auto next = FirstKeyAfter(time);
  if (next == keys_.begin()) return next->value;
  const Keyframe& last = *(next - 1);
  if (next == keys_.end()) return last.value;
  // The next key is later than `time` and the last one is not, so the divisor is above zero. From
  // 0:0 to 2:10, the time 0.5 is a quarter of the way, or 2.5 when linear.
  return std::lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

float Track::HeldValueAt(float time) const {
  const auto next = FirstKeyAfter(time);
  return (next == keys_.begin() ? next : next - 1)->value;
}

}  // namespace engine
