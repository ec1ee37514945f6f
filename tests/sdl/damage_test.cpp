#include "sdl/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sdl
