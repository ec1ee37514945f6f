/*
 * Drifts a fixed number of copies of one picture over a field that reaches past the design screen
 * on each side. The constructor scatters them at random, Tick moves them with the wind, and Draw
 * works out place, tilt and size from that state without changing it. Places count from the
 * field's corner, so Draw takes kMargin off again.
 */
#include "local/scene/weather.h"

#include <cmath>
#include <numbers>

#include "engine/canvas.h"
#include "engine/timing.h"

namespace local {
namespace {

using engine::Vec2;

constexpr int kFlakeCount = 20;
constexpr float kMargin = 30;  // flakes wrap round out of sight
constexpr engine::Size kField{engine::kDesignSize.width + 2 * kMargin,
                              engine::kDesignSize.height + 2 * kMargin};
constexpr Vec2 kWind{-24, -36};  // points a second
constexpr float kFarthest = 0.55F;
constexpr float kNearest = 1.15F;
constexpr float kSwayRate = 1.6F;
constexpr float kSwayWidth = 14;
constexpr float kSwayDegrees = 50;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Rounding down keeps the result from going negative: with a length of 100, -30 gives -30 + 100 =
// 70.
float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

}  // namespace

// The picture is held by reference, so it has to outlive this node.
Weather::Weather(const engine::Frame& picture, std::mt19937& dice) : picture_(picture) {
  const auto between = [&dice](float low, float high) {
    return std::uniform_real_distribution(low, high)(dice);
  };
  for (int i = 0; i < kFlakeCount; ++i) {
    flakes_.push_back({{between(0, kField.width), between(0, kField.height)},
                       between(kFarthest, kNearest),
                       between(0, kFullTurn)});
  }
  SetTicking(true);
}

void Weather::Tick(float seconds) {
  for (Flake& flake : flakes_) {
    // At nearness 1, half a second shifts a flake by (-12, -18).
    const Vec2 blown = flake.place + kWind * (flake.nearness * seconds);
    flake.place = {Wrap(blown.x, kField.width), Wrap(blown.y, kField.height)};
    // Sine repeats after a full turn, so wrapping causes no jump.
    flake.sway = Wrap(flake.sway + kSwayRate * flake.nearness * seconds, kFullTurn);
  }
  Invalidate();
}

float Weather::SecondsToNextTick() const {
  return Seen() ? engine::kAmbientFrameSeconds : engine::kLongestIdle;
}

void Weather::Draw(engine::Canvas& canvas, const engine::Pen& pen) const {
  const engine::Size size = picture_.size;
  for (const Flake& flake : flakes_) {
    const float swing = std::sin(flake.sway);
    // Sway and scroll are added only here, so they do not pile up in the stored place; the second
    // wrap covers any scroll distance.
    const float x = Wrap(flake.place.x + swing * kSwayWidth - scroll_ * flake.nearness, kField.width);
    engine::Pen flake_pen = pen;
    flake_pen.transform =
        pen.transform * engine::Transform::Place({x - kMargin, flake.place.y - kMargin}, swing * kSwayDegrees,
                                                 {flake.nearness, flake.nearness});
    canvas.Picture(flake_pen, picture_, {-size.width / 2, -size.height / 2, size.width, size.height}, {});
  }
}

}  // namespace local
