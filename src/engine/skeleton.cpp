#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/stage.h"
#include "engine/timing.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.08F;

const Rig& SharedRig(std::string_view name) {
  Assets& assets = Stage::Current().GetAssets();
  return assets.ReadOnce<Rig>(name, [&] { return ReadRig(assets, name); });
}

void Animate(BonePose& pose, const Rig::Channel& channel, float time) {
  using enum Rig::Property;
  const float value =
      channel.property == kPicture ? channel.track.HeldValueAt(time) : channel.track.ValueAt(time);
  switch (channel.property) {
    case kX:
      pose.position.x += value;
      break;
    case kY:
      pose.position.y += value;
      break;
    case kRotation:
      pose.rotation += value;
      break;
    case kScale:
      pose.scale = pose.scale * value;
      break;
    case kScaleX:
      pose.scale.x *= value;
      break;
    case kScaleY:
      pose.scale.y *= value;
      break;
    case kOpacity:
      pose.opacity = value;
      break;
    case kPicture:
      if (const Frame* picture = channel.pictures[static_cast<std::size_t>(value)]) pose.picture = picture;
      break;
  }
}

void PullTowards(BonePose& pose, const BonePose& other, float share) {
  pose.position = pose.position + (other.position - pose.position) * share;
  pose.scale = pose.scale + (other.scale - pose.scale) * share;
  pose.rotation += std::remainder(other.rotation - pose.rotation, 360.F) * share;
}

}  // namespace

bool Skeleton::Exists(std::string_view name) {
  return Stage::Current().GetAssets().Locate(RigFile(name)).has_value();
}

Skeleton::Skeleton(std::string_view name) : rig_(SharedRig(name)) {}

std::string_view Skeleton::Type() const { return "skeleton"; }

const std::string& Skeleton::Animation() const {
  static const std::string kNone;
  return animation_ != nullptr ? animation_->name : kNone;
}

void Skeleton::SetSpeed(float factor) { speed_ = factor > 0 ? factor : 0; }

bool Skeleton::Play(std::string_view animation, std::function<void()> on_end) {
  const Rig::Animation* next = FindIn(rig_.animations, animation);
  if (next == nullptr) return false;
  // An effect that is played again starts clean.
  left_pose_ = animation_ != nullptr && animation_ != next ? Pose() : std::vector<BonePose>();
  animation_ = next;
  playhead_ = Playhead(next->duration, next->loop, std::move(on_end));
  SetTicking(true);
  Invalidate();
  return true;
}

void Skeleton::Repeat() {
  if (animation_ == nullptr) return;
  playhead_ = Playhead(animation_->duration, true, {});
  SetTicking(true);
}

void Skeleton::Tick(float seconds) {
  if (speed_ == 0) return;
  playhead_.Advance(seconds * speed_);
  Invalidate();
  if (playhead_.Time() >= kBlendSeconds || !playhead_.Playing()) left_pose_.clear();
  const auto on_end = playhead_.TakeNotification();
  if (!playhead_.Playing() && !Play(animation_->then)) SetTicking(false);
  if (on_end) on_end();
}

float Skeleton::SecondsToNextTick() const {
  return speed_ > 0 ? playhead_.IdleSeconds(Seen()) / speed_ : kLongestIdle;
}

std::vector<BonePose> Skeleton::Pose() const {
  std::vector<BonePose> pose(rig_.bones.size());
  std::ranges::transform(rig_.bones, pose.begin(), &Rig::Bone::rest);
  if (animation_ == nullptr) return pose;
  for (const Rig::Channel& channel : animation_->channels) {
    Animate(pose[channel.bone], channel, playhead_.Time());
  }
  for (std::size_t i = 0; i < left_pose_.size(); ++i) {
    PullTowards(pose[i], left_pose_[i], 1 - playhead_.Time() / kBlendSeconds);
  }
  return pose;
}

void Skeleton::Draw(Canvas& canvas, const Pen& pen) const {
  const std::vector<BonePose> pose = Pose();
  Pen root = pen;
  root.transform = pen.transform * Transform::Place({}, 0, {rig_.scale, rig_.scale});

  std::vector<Pen> joints(pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const Rig::Bone& bone = rig_.bones[i];
    const Pen& parent = bone.parent ? joints[*bone.parent] : root;
    joints[i] = {parent.transform * Transform::Place(pose[i].position, pose[i].rotation, pose[i].scale),
                 parent.opacity * std::clamp(pose[i].opacity, 0.F, 1.F), pen.brightness, bone.blend};
  }
  for (const std::size_t i : rig_.draw_order) {
    if (const Frame* frame = pose[i].picture) {
      canvas.Picture(joints[i], *frame,
                     {-frame->pivot.x, -frame->pivot.y, frame->size.width, frame->size.height}, GetColor());
    }
  }
  Node::Draw(canvas, pen);
}

}  // namespace engine
