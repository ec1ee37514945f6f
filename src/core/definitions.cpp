/*
 * Turns item data into what the screens draw: a `Lookface` stem into an icon file name, and a
 * quality into its frame and colour.
 */
#include "core/definitions.h"

#include <array>

namespace game {
namespace {

struct QualityLook {
  std::string_view frame;
  engine::Color color;
};

constexpr std::array<QualityLook, 6> kQualities{{
    {"level1.png", {255, 255, 255}},
    {"level2.png", {7, 208, 1}},
    {"level3.png", {1, 151, 208}},
    {"level4.png", {182, 1, 209}},
    {"level5.png", {208, 73, 1}},
    {"level6.png", {208, 1, 18}},
}};

// Qualities count from 1 and the table from 0, so 6 reads entry 5, while 0 and 7 fall back to the
// first entry.
const QualityLook& LookOf(int quality) {
  return quality >= 1 && quality <= std::ssize(kQualities) ? kQualities[quality - 1] : kQualities.front();
}

}  // namespace

std::string IconName(std::string_view lookface) {
  return std::string(gIconHead).append(lookface).append(gIconEnd);
}

std::string_view gQuality(int quality) { return LookOf(quality).frame; }
engine::Color gQualityColor(int quality) { return LookOf(quality).color; }

}  // namespace game
