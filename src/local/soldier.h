#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/layout.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "local/battlefield.h"

namespace local {

// A fighter on the battle screen: a figure under its name and hit-point bar.
class Soldier : public engine::Node {
 public:
  struct Look {
    bool enemy = false;
    std::string title;
    std::string model;
    double max_hp = 0;
    double hp = 0;
  };

  // A model that does not exist is shown as a shade.
  static engine::Ref<Soldier> Create(const Look& look, engine::Vec2 home, std::shared_ptr<Battlefield> field);

  Soldier(const Look& look, engine::Vec2 home, std::shared_ptr<Battlefield> field);
  ~Soldier() override;
  std::string_view Type() const override { return "soldier"; }

  // `on_end` runs once: at the action's end, or when another action cuts it short. It is dropped if the
  // soldier is removed first.
  //
  // An attack ends as its blow lands, so that the target's recoil follows on the instant. The soldier
  // recovers and runs home meanwhile. A finishing blow is wound up slowly, on a darkened ground.
  void Attack(engine::Vec2 point, std::function<void()> on_end);
  // Without hit points left the soldier falls and fades, and the end waits for that.
  void Recoil(std::function<void()> on_end);
  void LoseBlood(double taken, bool finishing);

 protected:
  void Tick(float seconds) override;
  // Standing, with its bar drained, only its breathing moves it, and that says when it needs a frame.
  float SecondsToNextTick() const override;
  bool TicksOnItsOwn() const override;
  void Removed() override { on_end_ = nullptr; }

 private:
  enum class Phase { kStanding, kCharging, kStriking, kRecovering, kReturning, kRecoiling };

  void Dress(const Look& look);
  void Begin(Phase phase, std::function<void()> on_end);
  void Enter(Phase phase);
  void Run(engine::Vec2 target);
  void Face(float direction);
  float PhaseSeconds() const;
  void Pose(float progress);
  void PoseRecoil(float progress);
  void FinishPhase();
  void NotifyEnd();
  void DrainBar(float seconds);
  bool AtRest() const;

  std::shared_ptr<Battlefield> field_;
  engine::Vec2 home_;
  float facing_;  // 1 to the right, -1 to the left
  double max_hp_;
  double hp_;
  bool finished_off_ = false;

  engine::Handle<engine::Skeleton> figure_;
  engine::Color tint_;
  engine::Handle<engine::Layout> plate_;
  engine::Handle<engine::ProgressBar> bar_;
  engine::Handle<engine::ProgressBar> lost_bar_;  // trails `bar_`, to show what a hit has taken

  Phase phase_ = Phase::kStanding;
  float time_ = 0;  // in the phase, at speed 1
  engine::Vec2 from_;
  engine::Vec2 to_;
  std::function<void()> on_end_;
};

}  // namespace local
