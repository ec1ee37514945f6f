/*
 * Plays a fighter's part in a battle as a chain of timed phases. An attack goes from charging
 * through striking, recovering and returning to standing; a recoil goes straight back to standing.
 * Begin starts an action, Tick advances the clock at the battlefield's pace and poses the figure,
 * and FinishPhase picks what follows. Soldiers share the Battlefield, through which the struck one
 * learns who dealt the blow. LoseBlood has to come before Recoil, since the hit points left decide
 * between a flinch and a fall.
 */
#include "local/soldier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/action.h"
#include "engine/ease.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/timing.h"
#include "local/hit_marks.h"

namespace local {
namespace {

using engine::Color;
using engine::Ease;
using engine::Eased;
using engine::Vec2;

// Seconds at speed 1. Charge and strike add up to the moment at which every effect's blow lands.
constexpr float kChargeSeconds = 0.4F;
constexpr float kStrikeSeconds = 0.5F;
constexpr float kRecoverSeconds = 0.35F;
constexpr float kReturnSeconds = 0.4F;
constexpr float kRecoilSeconds = 0.7F;
constexpr float kFallSeconds = 1.15F;
constexpr float kFinishedSeconds = 1.7F;
constexpr float kFlashSeconds = 0.35F;
constexpr float kWinceSeconds = 0.16F;

constexpr float kRecoilDistance = 20;
constexpr float kFallDistance = 30;
constexpr float kLyingHeight = 12;
constexpr float kFallHeight = 26;
constexpr float kFinishedHeight = 70;
constexpr float kFallDegrees = 82;
// A plain fall of 1.15 seconds lands after about 0.52 and starts to fade at 0.69.
constexpr float kLandsAt = 0.45F;   // of a fall
constexpr float kFadesFrom = 0.6F;  // likewise

constexpr float kDrainRate = 70;  // percent a second
constexpr float kPlateGap = 4;
constexpr float kChestHeight = 55;
constexpr float kNumberHeight = 0.7F;  // of the figure
constexpr float kFigureScale = 0.88F;  // so that three rows fit the ground

constexpr std::string_view kShadeModel = "yingwei";
constexpr Color kShadeTint{40, 34, 60};
constexpr Color kHurtTint{255, 70, 50};

// From 0 to 1 as `value` goes from `start` to `end`.
float Share(float value, float start, float end) {
  // Share(0.525, 0.45, 0.6) is 0.5. The two ends must differ, or this divides by zero.
  return std::clamp((value - start) / (end - start), 0.F, 1.F);
}

// From 0 up to 1 and down again.
float Arc(float progress) { return std::sin(progress * std::numbers::pi_v<float>); }

// Fractions are cut off: halfway from 255 to 40 is 147.5, which gives 147.
Color Mix(Color a, Color b, float share) {
  const auto channel = [share](float x, float y) {
    return static_cast<std::uint8_t>(std::lerp(x, y, share));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// A maximum of zero reads as an empty bar instead of dividing by zero.
float Percent(double hp, double max_hp) { return max_hp > 0 ? static_cast<float>(100 * hp / max_hp) : 0; }

}  // namespace

// Soldiers have to be made through here: the constructor leaves the figure and the bars unset, and
// the other methods use them unchecked.
engine::Ref<Soldier> Soldier::Create(const Look& look, Vec2 home, std::shared_ptr<Battlefield> field) {
  auto soldier = engine::Make<Soldier>(look, home, std::move(field));
  soldier->Dress(look);
  return soldier;
}

// Counts itself on the battlefield until the destructor takes it off again. Sharing ownership of
// the field keeps that count valid to the end.
Soldier::Soldier(const Look& look, Vec2 home, std::shared_ptr<Battlefield> field)
    : field_(std::move(field)),
      home_(home),
      facing_(look.enemy ? -1 : 1),
      max_hp_(look.max_hp),
      hp_(look.hp) {
  SetPosition(home);
  SetTicking(true);
  ++field_->soldiers;
}

Soldier::~Soldier() { --field_->soldiers; }

void Soldier::Dress(const Look& look) {
  const bool known = engine::Skeleton::Exists(look.model);
  if (!known) {
    engine::log::Warning("There is no model \"{}\"", look.model);
    // Kept as the base colour, to which Enter and the hurt flash return.
    tint_ = kShadeTint;
  }
  figure_ = Add<engine::Skeleton>(known ? std::string_view{look.model} : kShadeModel);

  plate_ = AddChild(engine::Layout::Load("system/SoldierPlate"));
  plate_->SetPosition({0, figure_->Height() * kFigureScale + kPlateGap});
  plate_->Find<engine::Label>("SoldierName")->SetText(look.title);
  bar_ = plate_->Find<engine::ProgressBar>(look.enemy ? "EnemyBlood" : "OwnBlood");
  lost_bar_ = plate_->Find<engine::ProgressBar>("LostBlood");
  bar_->SetVisible(true);
  // Both bars start level, so nothing drains before the first hit.
  for (const auto& bar : {bar_, lost_bar_}) bar->SetPercent(Percent(hp_, max_hp_));
  Enter(Phase::kStanding);
}

// Leaves its name on the field as the last striker, for the target's LoseBlood to pick up.
void Soldier::Attack(Vec2 point, std::function<void()> on_end) {
  to_ = point;
  field_->last_striker = std::static_pointer_cast<Soldier>(shared_from_this());
  // The exchange comes first in the condition, so the flag is used up even when there is no ground
  // to darken.
  if (const auto ground = Parent(); std::exchange(field_->finisher_due, false) && ground) {
    field_->spotlight = ShowSpotlight(*ground, point + Vec2{0, kChestHeight});
  }
  Begin(Phase::kCharging, std::move(on_end));
}

void Soldier::Recoil(std::function<void()> on_end) { Begin(Phase::kRecoiling, std::move(on_end)); }

// The main bar drops at once, while the lost bar catches up in DrainBar. Taking 50 from 30 leaves
// 0, not -20.
void Soldier::LoseBlood(double taken, bool finishing) {
  hp_ = std::max(hp_ - taken, 0.0);
  finished_off_ = finishing;
  bar_->SetPercent(Percent(hp_, max_hp_));

  const auto ground = Parent();
  if (!ground) return;
  const Vec2 chest{0, kChestHeight};
  // Taken off the field, so that a later loss without a new attack shows neither quake nor streak.
  const auto striker = std::exchange(field_->last_striker, {});
  ShowDamage(*ground, Position() + Vec2{0, figure_->Height() * kNumberHeight}, taken, finishing);
  if (!striker) return;
  if (finishing) {
    Quake(*ground);
  } else if (striker->home_.y != home_.y) {
    // A blow is always struck along the striker's own row.
    ShowStreak(*ground, striker->Position() + chest, Position() + chest);
  }
}

// An action that is still waiting for its end gives up its callback here, and the new one takes
// its place.
void Soldier::Begin(Phase phase, std::function<void()> on_end) {
  if (auto cut_short = std::exchange(on_end_, std::move(on_end))) {
    RunAction(engine::Call(std::move(cut_short)));
  }
  // Only a new action resets the clock. Enter leaves it alone, so that time left over from one
  // phase counts towards the next.
  time_ = 0;
  Enter(phase);
}

void Soldier::Enter(Phase phase) {
  phase_ = phase;
  // Movement starts from wherever the soldier is, even halfway through a charge. Run compares
  // against this, so it must be set before the switch.
  from_ = Position();
  // Clears a hurt flash that was cut short.
  figure_->SetColor(tint_);
  switch (phase) {
    case Phase::kStanding:
      Face(facing_);
      figure_->Play("fightstand");
      break;
    case Phase::kCharging:
      Run(to_);
      break;
    case Phase::kStriking:
      Face(facing_);
      figure_->Play("attack");
      break;
    // Plays nothing new, so the attack animation carries on.
    case Phase::kRecovering:
      break;
    case Phase::kReturning:
      Run(home_);
      break;
    case Phase::kRecoiling:
      Face(facing_);
      figure_->Play("hit");
      break;
  }
}

void Soldier::Run(Vec2 target) {
  to_ = target;
  // With no way to go, the figure keeps its animation and direction, though the phase still takes
  // its full time.
  if (to_ == from_) return;
  Face(to_.x < from_.x ? -1 : 1);
  figure_->Play("leftrun");
}

void Soldier::Face(float direction) { figure_->SetScale({direction * kFigureScale, kFigureScale}); }

float Soldier::PhaseSeconds() const {
  switch (phase_) {
    case Phase::kCharging:
      return kChargeSeconds;
    case Phase::kStriking:
      return kStrikeSeconds;
    case Phase::kRecovering:
      return kRecoverSeconds;
    case Phase::kReturning:
      return kReturnSeconds;
    case Phase::kRecoiling:
      // 0.7 seconds for a flinch, 1.15 for a fall, 1.7 for a fall to a finishing blow.
      if (hp_ > 0) return kRecoilSeconds;
      return finished_off_ ? kFinishedSeconds : kFallSeconds;
    case Phase::kStanding:
      break;
  }
  return 0;
}

void Soldier::Tick(float seconds) {
  const float step = seconds * field_->Pace();
  // Set before Pose, which stops the figure again while a soldier falls.
  figure_->SetSpeed(field_->Pace());
  DrainBar(step);
  if (phase_ == Phase::kStanding) return;

  time_ += step;
  const float length = PhaseSeconds();
  // Progress is capped at 1, so even a long frame shows the phase's final pose before the next
  // phase begins.
  Pose(Share(time_, 0, length));
  if (time_ < length) return;
  // The remainder carries over: a charge of 0.4 seconds noticed at 0.43 puts 0.03 into the strike.
  // This has to precede FinishPhase, whose callback may begin another action and reset the clock.
  time_ -= length;
  FinishPhase();
}

bool Soldier::AtRest() const { return phase_ == Phase::kStanding && lost_bar_->Percent() <= bar_->Percent(); }

float Soldier::SecondsToNextTick() const { return AtRest() ? engine::kLongestIdle : 0; }

bool Soldier::TicksOnItsOwn() const { return AtRest(); }

void Soldier::Pose(float progress) {
  if (phase_ == Phase::kRecoiling) {
    PoseRecoil(progress);
  } else if (phase_ == Phase::kCharging || phase_ == Phase::kReturning) {
    SetPosition(from_ + (to_ - from_) * Eased(Ease::kInOut, progress));
  }
}

// The node itself glides home, in case the hit came away from its spot, while the knock-back and
// the fall move only the figure inside it.
void Soldier::PoseRecoil(float progress) {
  figure_->SetColor(Mix(kHurtTint, tint_, Eased(Ease::kIn, Share(time_, 0, kFlashSeconds))));
  SetPosition(from_ + (home_ - from_) * progress);
  if (hp_ > 0) {
    // Pushed up to 20 points against its facing, and back at 0 by the end.
    figure_->SetPosition({-facing_ * kRecoilDistance * Arc(Eased(Ease::kOut, progress)), 0});
    return;
  }
  // Reaches 1 at 45% of the fall and stays there. The figure then lies 55 - 30 = 25 points forward
  // and 12 up, as the arc has come back to 0.
  const float flight = Share(progress, 0, kLandsAt);
  const float toppled = Eased(Ease::kInOut, flight);
  // Its feet fly forward as it topples, so that it comes to lie on its own spot and within the screen.
  figure_->SetPosition(
      {facing_ * (kChestHeight * toppled - kFallDistance * Eased(Ease::kOut, flight)),
       kLyingHeight * toppled + (finished_off_ ? kFinishedHeight : kFallHeight) * Arc(flight)});
  figure_->SetRotation(-facing_ * kFallDegrees * toppled);
  // The plate is gone by the time the body starts to fade.
  plate_->SetOpacity(1 - Share(progress, kLandsAt, kFadesFrom));
  // Held in the recoil: the fallen do not get back on guard.
  if (time_ > kWinceSeconds) figure_->SetSpeed(0);
  SetOpacity(1 - Share(progress, kFadesFrom, 1));
}

void Soldier::FinishPhase() {
  switch (phase_) {
    case Phase::kCharging:
      Enter(Phase::kStriking);
      break;
    case Phase::kStriking:
      if (field_->spotlight) field_->spotlight->RemoveFromParent();
      // The phase changes before the callback runs; the other way round, an action begun by the
      // callback would be overwritten.
      Enter(Phase::kRecovering);
      NotifyEnd();
      break;
    case Phase::kRecovering:
      Enter(Phase::kReturning);
      break;
    case Phase::kReturning:
      Enter(Phase::kStanding);
      break;
    case Phase::kRecoiling:
      Enter(Phase::kStanding);
      NotifyEnd();
      break;
    case Phase::kStanding:
      break;
  }
}

void Soldier::NotifyEnd() {
  // Emptied before the call, so that an action begun inside the callback does not take it for one
  // cut short and run it again.
  if (const auto on_end = std::exchange(on_end_, nullptr)) on_end();
}

// Stops level with the main bar, which is what lets AtRest become true. A loss of 35 percent
// drains in half a second at speed 1.
void Soldier::DrainBar(float seconds) {
  lost_bar_->SetPercent(std::max(bar_->Percent(), lost_bar_->Percent() - kDrainRate * seconds));
}

}  // namespace local
