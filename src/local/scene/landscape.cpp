#include "local/scene/landscape.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/timing.h"

namespace local {
namespace {

constexpr float kViewWidth = engine::kDesignSize.width;
constexpr float kCameraStiffness = 6;  // the camera's lag shrinks by a factor of e this often a second
constexpr float kCloseEnough = 0.1F;

const engine::Frame* FindArt(std::string_view art, std::string_view suffix) {
  return engine::Stage::Current().GetAssets().FindPicture(fmt::format("maps/{}{}.png", art, suffix));
}

float Overhang(const engine::Node& picture) { return picture.ContentSize().width - kViewWidth; }

}  // namespace

Landscape::Landscape(std::string_view art, std::mt19937& dice)
    : layout_(AddChild(engine::Layout::Load("maps/Map"))), far_(Find("Far")), near_(Find("Near")) {
  if (const auto* picture = FindArt(art, "_far")) far_.As<engine::Sprite>()->SetImage(picture->name);
  if (const auto* picture = FindArt(art, "")) near_.As<engine::Sprite>()->SetImage(picture->name);
  if (const auto* picture = FindArt(art, "_drift")) weather_ = Find("Air")->Add<Weather>(*picture, dice);
}

void Landscape::Follow(engine::Handle<engine::Node> subject) {
  subject_ = std::move(subject);
  ScrollTo(WantedScroll());
  SetTicking(true);
}

void Landscape::MarkGoal(Vec2 goal) {
  Find("Goal")->SetPosition(goal);
  layout_->Play("MarkGoal");
}

void Landscape::Tick(float seconds) {
  const float wanted = WantedScroll();
  const float lag = (wanted - scroll_) * std::exp(-kCameraStiffness * seconds);
  ScrollTo(std::abs(lag) < kCloseEnough ? wanted : wanted - lag);
}

float Landscape::SecondsToNextTick() const { return scroll_ == WantedScroll() ? engine::kLongestIdle : 0; }

float Landscape::WantedScroll() const {
  return std::clamp(subject_->Position().x - kViewWidth / 2, 0.F, Overhang(*near_));
}

// Both pictures reach their ends together, so the narrower far one moves slower.
void Landscape::ScrollTo(float scroll) {
  scroll_ = scroll;
  near_->SetPosition({-scroll, 0});
  far_->SetPosition({-scroll * Overhang(*far_) / Overhang(*near_), 0});
  if (weather_) weather_->SetScroll(scroll);
}

}  // namespace local
