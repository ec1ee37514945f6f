#include "sdl/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sdl
