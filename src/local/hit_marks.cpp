/*
 * Draws the short-lived effects of a hit as children of the ground: damage numbers, streaks, a
 * flash with a shake, and the spotlight. All but the spotlight go through one helper that ties
 * their removal to the end of their animation.
 */
#include "local/hit_marks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/layout.h"

namespace local {
namespace {

using engine::Handle;
using engine::Layout;
using engine::Node;
using engine::Vec2;

constexpr int kUnderSoldiersZ = 1;
// Over all soldiers and effects, the numbers on top.
constexpr int kLightZ = 20;
constexpr int kNumberZ = 21;

// Ten moves of 0.045 seconds make a shake of 0.45 seconds.
constexpr int kShakes = 10;
constexpr float kShakeSeconds = 0.045F;
constexpr Vec2 kShakeReach{9, 6};

Handle<Layout> Leave(Node& ground, std::string_view layout, int z_order) {
  auto mark = ground.AddChild(Layout::Load(layout), z_order);
  // Removal hangs on the end of "Show", so a layout passed here needs an animation of that name.
  mark->Play("Show", [mark] { mark->RemoveFromParent(); });
  return mark;
}

}  // namespace

void ShowDamage(Node& ground, Vec2 point, double taken, bool finishing) {
  const auto mark = Leave(ground, "system/Damage", kNumberZ);
  mark->SetPosition(point);
  // A finishing blow shows its number even if it took nothing.
  if (taken <= 0 && !finishing) return mark->Find("Parried")->SetVisible(true);

  const auto number = mark->Find<engine::CharMapLabel>(finishing ? "FinishingNumber" : "Number");
  number->SetText(fmt::format("-{:.0f}", taken));
  // A long number over the outermost row would run off the screen.
  const float width = engine::kDesignSize.width;
  // Measured after the text is set, since the width depends on it. On a screen 1000 wide, a number
  // 200 wide keeps x within 100 to 900. The min holds the margin to half the screen, as std::clamp
  // needs its lower bound not to pass the upper.
  const float margin = std::min(number->BoxInParent().width, width) / 2;
  mark->SetPosition({std::clamp(point.x, margin, width - margin), point.y});
}

void ShowStreak(Node& ground, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const auto mark = Leave(ground, "system/Streak", kLightZ);
  mark->SetPosition(from);
  mark->SetRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
  // The length is stretched and the thickness kept. For a way of (3, 4), a layout 50 wide is
  // scaled to 0.1 and turned by -53 degrees.
  mark->SetScale({way.Length() / mark->ContentSize().width, 1});
}

void Quake(Node& ground) {
  Leave(ground, "system/Flash", kLightZ);
  const Vec2 rest = ground.Position();
  std::vector<engine::Action> shakes;
  // The swing shrinks as left falls: 9 gives (-8.1, 5.4), 8 gives (7.2, -4.8). The last step has
  // left at 0 and so puts the ground back exactly at rest. Without the cast the division would be
  // between integers and give 0 throughout.
  for (int left = kShakes - 1; left >= 0; --left) {
    const Vec2 swing{left % 2 == 0 ? kShakeReach.x : -kShakeReach.x,
                     left % 3 == 0 ? kShakeReach.y : -kShakeReach.y};
    shakes.push_back(engine::MoveTo(kShakeSeconds, rest + swing * (static_cast<float>(left) / kShakes)));
  }
  ground.RunAction(engine::Sequence(std::move(shakes)));
}

Handle<Node> ShowSpotlight(Node& ground, Vec2 centre) {
  const auto spotlight = ground.AddChild(Layout::Load("system/Spotlight"), kUnderSoldiersZ);
  spotlight->Find("Light")->SetPosition(centre);
  return spotlight;
}

}  // namespace local
