#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/playhead.h"
#include "engine/rig.h"

namespace engine {

// A figure or an effect from `skeletons/<name>.xml`, standing on the node's position. See docs/art.md.
class Skeleton : public Node {
 public:
  static bool Exists(std::string_view name);

  // One that is missing or malformed is an Error.
  explicit Skeleton(std::string_view name);
  std::string_view Type() const override;

  // Starts an animation and returns whether there is one of that name. `on_end` runs once, when its first
  // pass ends, unless another animation was started before that. The node's colour tints every bone.
  bool Play(std::string_view animation, std::function<void()> on_end = {});
  // Plays the current animation over and over, from its start, until another is played.
  void Repeat();
  const std::string& Animation() const;
  void SetSpeed(float factor);
  // How tall the figure stands, in points.
  float Height() const { return rig_.height * rig_.scale; }

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;
  void Tick(float seconds) override;
  float SecondsToNextTick() const override;
  bool TicksOnItsOwn() const override { return playhead_.Ambient(); }
  void Removed() override { playhead_.DropNotification(); }

 private:
  std::vector<BonePose> Pose() const;
  void Restart(bool loop, std::function<void()> on_end);
  // Whether what is drawn should follow the playhead now. A loop shows a new pose only once a picture has
  // moved, faded or changed enough to see.
  bool PoseIsDue() const;

  const Rig& rig_;
  const Rig::Animation* animation_ = nullptr;
  Playhead playhead_;
  float shown_time_ = 0;  // the playhead's time for the pose that is drawn
  float speed_ = 1;
  std::vector<BonePose> left_pose_;  // where the last animation was left, while the new one blends in
};

}  // namespace engine
