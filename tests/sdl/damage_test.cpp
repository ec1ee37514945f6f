#include "sdl/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace sdl {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Gathered, JoinsWhatAddsLeastUntilFewEnough) {
  const std::vector<SDL_Rect> rects{{0, 0, 16, 16}, {600, 400, 32, 16}, {16, 16, 16, 16}, {640, 400, 16, 16}};
  EXPECT_THAT(Gathered(rects, 4), testing::SizeIs(4));
  // The two on the right add 128 pixels when joined; the two at the top left add 512.
  EXPECT_THAT(Gathered(rects, 3),
              ElementsAre(FieldsAre(0, 0, 16, 16), FieldsAre(600, 400, 56, 16), FieldsAre(16, 16, 16, 16)));
  EXPECT_THAT(Gathered(rects, 2), ElementsAre(FieldsAre(0, 0, 32, 32), FieldsAre(600, 400, 56, 16)));
  EXPECT_THAT(Gathered(rects, 1), ElementsAre(FieldsAre(0, 0, 656, 416)));
  EXPECT_THAT(Gathered({}, 4), testing::IsEmpty());
}

// Past a few dozen they are first joined by where they lie, which must still leave none out.
TEST(Gathered, ManyScatteredLieEachInOneOfTheFewBoxes) {
  std::mt19937 dice(3);
  const auto at = [&dice](int most) { return std::uniform_int_distribution(0, most)(dice); };
  for (const int count : {65, 500, 5000}) {
    std::vector<SDL_Rect> rects(static_cast<std::size_t>(count));
    for (SDL_Rect& rect : rects) rect = {at(1264), at(752), 1 + at(40), 1 + at(40)};
    const std::vector<SDL_Rect> boxes = Gathered(rects, 4);
    EXPECT_THAT(boxes, testing::SizeIs(testing::Le(4U))) << count;
    for (const SDL_Rect& rect : rects) {
      const auto holds = [&rect](const SDL_Rect& box) {
        SDL_Rect both{};
        SDL_UnionRect(&box, &rect, &both);
        return SDL_RectEquals(&both, &box);
      };
      EXPECT_TRUE(std::ranges::any_of(boxes, holds)) << count << ": " << rect.x << ", " << rect.y;
    }
  }
}

// A square turned by 45 degrees changes the tiles that it reaches, each of them, and none of its box's
// corners.
TEST(Damage, APolygonChangesOnlyTheTilesThatItReaches) {
  constexpr SDL_Point kWindow{320, 320};
  const std::vector<SDL_FPoint> diamond{{160, 10.5f}, {309.5f, 160}, {160, 309.5f}, {10.5f, 160}};
  const SDL_Rect box{10, 10, 300, 300};
  Damage damage;
  damage.BeginFrame(kWindow);
  damage.BeginFrame(kWindow);
  damage.Add(box, diamond, 1);
  const std::vector<SDL_Rect> changes = damage.Changes();
  const auto changed = [&changes](int x, int y) {
    const SDL_Point pixel{x, y};
    return std::ranges::any_of(changes,
                               [&pixel](const SDL_Rect& rect) { return SDL_PointInRect(&pixel, &rect); });
  };
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      // Inside the diamond, or within a pixel of its edge.
      if (std::abs(x + 0.5f - 160) + std::abs(y + 0.5f - 160) <= 150 + 1.5f) {
        ASSERT_TRUE(changed(x, y)) << x << ", " << y;
      }
    }
  }
  for (const SDL_Point corner : {SDL_Point{16, 16}, {300, 16}, {16, 300}, {300, 300}}) {
    EXPECT_FALSE(changed(corner.x, corner.y)) << corner.x << ", " << corner.y;
  }
  int area = 0;
  for (const SDL_Rect& rect : changes) area += rect.w * rect.h;
  EXPECT_LT(area, box.w * box.h * 3 / 4);
}

// What moves under an opaque cover changes only the tiles that the cover does not hold whole, and the last
// tiles at the window's edge count as whole when it holds what of them lies inside.
TEST(Damage, WhatAnOpaqueCoverHidesDoesNotChange) {
  constexpr SDL_Point kWindow{100, 70};
  Damage damage;
  for (const int moved : {0, 1}) {
    damage.BeginFrame(kWindow);
    damage.Add({0, 0, 100, 70}, 7 + moved);  // all of it, and different in the second frame
    damage.Add({0, 0, 100, 70}, 3);
    damage.Hide({8, 16, 92, 54}, 3);  // from the middle of the first column to both far edges
  }
  EXPECT_THAT(damage.Changes(), ElementsAre(FieldsAre(0, 0, 100, 16), FieldsAre(0, 16, 16, 54)));
}

}  // namespace
}  // namespace sdl
