#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ease.h"

namespace engine {

// One number over time, for timelines and skeletons alike. A track of pictures holds their indices.
class Track {
 public:
  using ParseValue = std::function<float(std::string_view)>;

  // Reads "time:value time:value:ease ...". `ease` names that of keys with none, and may be empty.
  Track(std::string_view keys, std::string_view ease, const ParseValue& parse_time,
        const ParseValue& parse_value);

  // The first and the last key hold before and after the track.
  float ValueAt(float time) const;
  // The value of the last key reached, for what cannot be blended.
  float HeldValueAt(float time) const;
  float EndTime() const { return keys_.back().time; }

 private:
  struct Keyframe {
    float time;
    float value;
    Ease ease;  // of the way to this key
  };

  std::vector<Keyframe>::const_iterator FirstKeyAfter(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
