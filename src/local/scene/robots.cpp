#include "local/scene/robots.h"

#include <set>
#include <utility>

namespace local {
namespace {

constexpr int kHeroType = 1;
constexpr float kStrollSpeed = 130;
constexpr engine::Color kNameColor{190, 225, 255};

}  // namespace

void Robots::Create(const tables::Table& items, engine::Node& parent) {
  for (const auto& robot : std::exchange(robots_, {})) {
    if (robot) robot->RemoveFromParent();
  }
  std::set<std::string_view> figures;
  for (const tables::Row* hero : items.Where("Type", kHeroType)) {
    const Figure::Look look{hero->Text("Lookface"), hero->Text("Name"), kNameColor};
    if (!figures.insert(look.skeleton).second) continue;
    robots_.push_back(PlaceFigure(parent, "SceneRobot", look, AnyPlace()));
  }
  SetMoving(moving_);
}

void Robots::SetMoving(bool moving) {
  moving_ = moving;
  for (const auto& robot : robots_) {
    if (!robot) continue;
    if (moving) {
      Roam(*robot);
    } else {
      robot->Stop();
    }
  }
}

Vec2 Robots::AnyPlace() {
  std::uniform_real_distribution<float> share;
  return {kGround.x + share(dice_) * kGround.width, kGround.y + share(dice_) * kGround.height};
}

void Robots::Roam(Figure& robot) {
  robot.WalkTo(AnyPlace(), kStrollSpeed, [this, &robot] { Roam(robot); });
}

}  // namespace local
