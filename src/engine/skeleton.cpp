/*
 * Turns a rig and an animation time into bone poses, draws the pictures the bones carry, and holds
 * back redraws that nobody would see. Play and Repeat restart the playhead, Tick moves it on, and
 * PoseIsDue decides when its time is copied to `shown_time_`. Pose and Draw work from
 * `shown_time_`, not from the playhead, so a redraw for another reason shows the same pose again.
 * Joints are worked out in one pass over the bones, which needs a parent to come before its
 * children in the rig.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/canvas.h"
#include "engine/stage.h"
#include "engine/timing.h"

namespace engine {
namespace {

// A new animation takes over from the left pose in this time, counted on the playhead, so a higher
// speed shortens the blend.
constexpr float kBlendSeconds = 0.08F;

// Skeletons keep the returned reference as `rig_`, so the rig has to stay where it is in the
// assets for as long as one of them lives.
const Rig& SharedRig(std::string_view name) {
  Assets& assets = Stage::Current().GetAssets();
  return assets.ReadOnce<Rig>(name, [&] { return ReadRig(assets, name); });
}

// Values are relative to the rest pose for position, rotation and scale, but replace it for
// opacity and picture. A rest rotation of 30 with a value of 15 gives 45. The pose must therefore
// start from rest each time, or the values would pile up.
void Animate(BonePose& pose, const Rig::Channel& channel, float time) {
  using enum Rig::Property;
  // A picture's value is an index, and a mix of indices 1 and 3 would name the unrelated picture
  // 2.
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
      // A null entry leaves the bone with the picture it had.
      if (const Frame* picture = channel.pictures[static_cast<std::size_t>(value)]) pose.picture = picture;
      break;
  }
}

// A share of 0 leaves the pose alone and 1 gives the other one. Opacity and picture are not
// blended, so they switch at once. The remainder turns the short way round: from 350 towards 10
// the difference of -340 becomes 20, and half of it leads to 360, not back to 180.
void PullTowards(BonePose& pose, const BonePose& other, float share) {
  pose.position = pose.position + (other.position - pose.position) * share;
  pose.scale = pose.scale + (other.scale - pose.scale) * share;
  pose.rotation += std::remainder(other.rotation - pose.rotation, 360.F) * share;
}

// A bone without a channel stays at rest.
std::vector<BonePose> PoseAt(const Rig& rig, const Rig::Animation& animation, float time) {
  std::vector<BonePose> pose(rig.bones.size());
  std::ranges::transform(rig.bones, pose.begin(), &Rig::Bone::rest);
  for (const Rig::Channel& channel : animation.channels) Animate(pose[channel.bone], channel, time);
  return pose;
}

// Where a pose puts each picture, in the skeleton's points, and how opaque it is there.
struct Shown {
  const Frame* frame;
  std::array<Vec2, 4> corners;
  float opacity;
};

// Follows the same joints as Draw, but leaves out the node's place on the screen. Pictures come in
// bone order, so two poses of one rig can be compared entry by entry.
std::vector<Shown> ShownBy(const Rig& rig, const std::vector<BonePose>& pose) {
  const Transform root = Transform::Place({}, 0, {rig.scale, rig.scale});
  std::vector<Transform> joints(pose.size());
  std::vector<float> opacities(pose.size());
  std::vector<Shown> shown;
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const std::optional<std::size_t> parent = rig.bones[i].parent;
    joints[i] = (parent ? joints[*parent] : root) *
                Transform::Place(pose[i].position, pose[i].rotation, pose[i].scale);
    // Opacity is clamped before it is passed down: 0.5 on a parent and 0.5 on its child show the
    // child at 0.25.
    opacities[i] = (parent ? opacities[*parent] : 1) * std::clamp(pose[i].opacity, 0.F, 1.F);
    if (const Frame* frame = pose[i].picture) {
      // The picture is shifted so that its pivot lies on the joint.
      const Vec2 low{-frame->pivot.x, -frame->pivot.y};
      const Vec2 high = low + Vec2{frame->size.width, frame->size.height};
      shown.push_back({frame,
                       {joints[i].Apply(low), joints[i].Apply({high.x, low.y}), joints[i].Apply(high),
                        joints[i].Apply({low.x, high.y})},
                       opacities[i]});
    }
  }
  return shown;
}

// Whether a picture has come, gone or changed, or has faded a step, or has moved `distance` while it shows.
bool VisiblyDiffer(const std::vector<Shown>& earlier, const std::vector<Shown>& later, float distance) {
  constexpr float kFadeStep = 0.01F;
  if (earlier.size() != later.size()) return true;
  for (std::size_t k = 0; k < later.size(); ++k) {
    if (earlier[k].frame != later[k].frame || std::abs(earlier[k].opacity - later[k].opacity) >= kFadeStep) {
      return true;
    }
    if (later[k].opacity == 0) continue;  // a hidden picture shows nothing of its motion
    for (std::size_t corner = 0; corner < later[k].corners.size(); ++corner) {
      // Corners also show a turn or a change of scale, which a picture's pivot alone would miss.
      if ((later[k].corners[corner] - earlier[k].corners[corner]).Length() >= distance) return true;
    }
  }
  return false;
}

// The longer of the two transformed axes counts, so a node stretched by 3 one way and 1 the other
// is judged by 3, where motion shows most.
float ScaleOf(const Transform& transform) {
  return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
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

// Not a number fails the comparison too and becomes 0, which pauses the animation in Tick.
void Skeleton::SetSpeed(float factor) { speed_ = factor > 0 ? factor : 0; }

bool Skeleton::Play(std::string_view animation, std::function<void()> on_end) {
  const Rig::Animation* next = FindIn(rig_.animations, animation);
  if (next == nullptr) return false;
  // An effect that is played again starts clean.
  left_pose_ = animation_ != nullptr && animation_ != next ? Pose() : std::vector<BonePose>();
  // The left pose has to be taken before this, because Pose reads `animation_` and `shown_time_`,
  // which are overwritten from here on.
  animation_ = next;
  Restart(next->loop, std::move(on_end));
  Invalidate();
  return true;
}

// The new playhead has no end callback, so one still waiting from Play is dropped.
void Skeleton::Repeat() {
  if (animation_ != nullptr) Restart(true, {});
}

void Skeleton::Restart(bool loop, std::function<void()> on_end) {
  playhead_ = Playhead(animation_->duration, loop, std::move(on_end));
  shown_time_ = 0;
  SetTicking(true);
}

void Skeleton::Tick(float seconds) {
  // Returning here also keeps PoseIsDue from dividing by a speed of 0.
  if (speed_ == 0) return;
  playhead_.Advance(seconds * speed_);
  // Cleared before `shown_time_` moves on, so the share of the left pose in Pose cannot drop below
  // 0.
  if (playhead_.Time() >= kBlendSeconds || !playhead_.Playing()) left_pose_.clear();
  if (PoseIsDue()) {
    shown_time_ = playhead_.Time();
    Invalidate();
  }
  // The callback is taken before the follow-up animation replaces the playhead, and runs last, so
  // that an animation it starts is not overridden by the follow-up. Ticking stops when no
  // animation has the name in `then`.
  const auto on_end = playhead_.TakeNotification();
  if (!playhead_.Playing() && !Play(animation_->then)) SetTicking(false);
  if (on_end) on_end();
}

float Skeleton::SecondsToNextTick() const {
  // Playhead time becomes real time: 0.5 seconds of idling at speed 2 pass in 0.25.
  return speed_ > 0 ? playhead_.IdleSeconds(Seen()) / speed_ : kLongestIdle;
}

bool Skeleton::PoseIsDue() const {
  if (!playhead_.Ambient() || !left_pose_.empty()) return true;
  float elapsed = playhead_.Time() - shown_time_;
  // The loop has wrapped since the last pose: with a duration of 2, going from 1.9 to 0.1 gives
  // -1.8, and so 0.2.
  if (elapsed < 0) elapsed += playhead_.Duration();
  if (elapsed / speed_ + kTimeSlack >= kLongestPoseSeconds) return true;
  const float scale = ScaleOf(ScreenTransform());
  // The step is given in screen points and the corners in the skeleton's, so at a scale of 2 half
  // the distance is enough. The comparison is with the pose on show, not the last tick, so slow
  // motion adds up until it is drawn.
  return scale > 0 &&
         VisiblyDiffer(ShownBy(rig_, PoseAt(rig_, *animation_, shown_time_)),
                       ShownBy(rig_, PoseAt(rig_, *animation_, playhead_.Time())), kPoseStepPoints / scale);
}

std::vector<BonePose> Skeleton::Pose() const {
  if (animation_ == nullptr) {
    std::vector<BonePose> pose(rig_.bones.size());
    std::ranges::transform(rig_.bones, pose.begin(), &Rig::Bone::rest);
    return pose;
  }
  std::vector<BonePose> pose = PoseAt(rig_, *animation_, shown_time_);
  for (std::size_t i = 0; i < left_pose_.size(); ++i) {
    // At 0.02 seconds the left pose still counts for 0.75.
    PullTowards(pose[i], left_pose_[i], 1 - shown_time_ / kBlendSeconds);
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
  // Joints needed parents first, while pictures overlap in the rig's own order, hence the second
  // pass.
  for (const std::size_t i : rig_.draw_order) {
    if (const Frame* frame = pose[i].picture) {
      canvas.Picture(joints[i], *frame,
                     {-frame->pivot.x, -frame->pivot.y, frame->size.width, frame->size.height}, GetColor());
    }
  }
  Node::Draw(canvas, pen);
}

}  // namespace engine
