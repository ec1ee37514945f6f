/*
 * Moves nodes along the tracks of a timeline. The player pairs each target with the channel of the
 * same index, and a playhead keeps the time. Construction, Advance and ShowEnd all go through
 * Apply, which has Animate read a track and set one property. Only a pointer to the timeline is
 * kept, so the timeline must outlive the player.
 */
#include "engine/timeline.h"

#include <algorithm>

#include "engine/sprite.h"

namespace engine {
namespace {

void Animate(Node& node, const Timeline::Channel& channel, float time) {
  using enum Timeline::Property;
  // These cannot be blended: halfway between images 1 and 3 would show image 2.
  const bool held = channel.property == kVisible || channel.property == kImage;
  const float value = held ? channel.track.HeldValueAt(time) : channel.track.ValueAt(time);
  switch (channel.property) {
    case kX:
      // Keeps the other axis as it is now, so that separate channels can drive x and y.
      return node.SetPosition({value, node.Position().y});
    case kY:
      return node.SetPosition({node.Position().x, value});
    case kScale:
      return node.SetScale(value);
    case kScaleX:
      return node.SetScale({value, node.Scale().y});
    case kScaleY:
      return node.SetScale({node.Scale().x, value});
    case kRotation:
      return node.SetRotation(value);
    case kOpacity:
      return node.SetOpacity(value);
    case kVisible:
      return node.SetVisible(value != 0);
    case kImage:
      // The value is an index into the channel's images. The cast throws when the target is not a
      // sprite.
      return dynamic_cast<Sprite&>(node).SetImage(channel.images[static_cast<std::size_t>(value)]);
  }
}

}  // namespace

TimelinePlayer::TimelinePlayer(const Timeline& timeline, std::vector<Handle<Node>> targets,
                               std::function<void()> on_end)
    : timeline_(&timeline),
      targets_(std::move(targets)),
      playhead_(timeline.duration, timeline.loop, std::move(on_end)) {
  Apply(playhead_.Time());
}

void TimelinePlayer::Advance(float seconds) {
  // A player that has stopped leaves its nodes alone, so later changes to them are not
  // overwritten.
  if (!playhead_.Playing()) return;
  playhead_.Advance(seconds);
  Apply(playhead_.Time());
}

void TimelinePlayer::ShowEnd() const {
  if (playhead_.Playing()) Apply(timeline_->duration);
}

void TimelinePlayer::Apply(float time) const {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    // A target whose node is gone is passed over.
    if (Node* target = targets_[i].Get()) Animate(*target, timeline_->channels[i], time);
  }
}

// One seen target is enough to count the whole timeline as seen.
float TimelinePlayer::IdleSeconds() const {
  bool seen = false;
  for (std::size_t i = 0; i < targets_.size() && !seen; ++i) {
    // A hidden target still needs frames if the timeline itself is about to show it.
    const bool may_show = timeline_->channels[i].property == Timeline::Property::kVisible;
    const Handle<Node> node = may_show && targets_[i] ? targets_[i]->Parent() : targets_[i];
    seen = node && node->Seen();
  }
  return playhead_.IdleSeconds(seen);
}

}  // namespace engine
