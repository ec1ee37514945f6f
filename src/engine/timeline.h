#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/playhead.h"
#include "engine/track.h"

namespace engine {

struct Timeline {
  enum class Property { kX, kY, kScale, kScaleX, kScaleY, kRotation, kOpacity, kVisible, kImage };

  struct Channel {
    std::string target;
    Property property;
    Track track;
    std::vector<std::string> images;
  };

  std::string name;
  float duration = 0;
  bool automatic = false;
  bool loop = false;
  std::vector<Channel> channels;
};

// Plays a timeline on the nodes of one layout.
class TimelinePlayer {
 public:
  TimelinePlayer() = default;
  // Takes a target for each channel, and puts them in their first state at once.
  TimelinePlayer(const Timeline& timeline, std::vector<Handle<Node>> targets, std::function<void()> on_end);

  void Advance(float seconds);
  // Puts the targets of a timeline that is under way in their last state.
  void ShowEnd() const;
  Playhead& Clock() { return playhead_; }
  const Playhead& Clock() const { return playhead_; }
  float IdleSeconds() const;

 private:
  void Apply(float time) const;

  const Timeline* timeline_ = nullptr;
  std::vector<Handle<Node>> targets_;
  Playhead playhead_;
};

}  // namespace engine
