// A battle moves almost everything at once: the ground shakes, effects flash over the whole window and the
// victory screen turns its rays over the dimmed fight. Here the real game plays the first stage to its
// victory screen, and each frame that it draws, painted in place over the one before and over the kept
// picture of what stands still, is compared with the same frame painted whole by a renderer that has drawn
// nothing before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "local/paths.h"
#include "sdl/font.h"
#include "sdl/picture.h"
#include "sdl/presenter.h"
#include "sdl/renderer.h"
#include "sdl/viewport.h"
#include "shown.h"
#include "support/game.h"

namespace sdl {
namespace {

// What is drawn of the quads under the last fill of the whole screen, a popup's dim.
std::vector<std::array<float, 16>> UnderTheDim(const engine::DrawList& list) {
  std::vector<std::array<float, 16>> quads;
  std::size_t dim = 0;
  for (const engine::DrawCommand& command : list) {
    const auto* quad = std::get_if<engine::DrawQuad>(&command);
    if (quad == nullptr) continue;
    const auto [x, y] = quad->corners[0];
    const auto [right, top] = quad->corners[2];
    if (quad->texture == nullptr && x <= 0 && y <= 0 && right >= engine::kDesignSize.width &&
        top >= engine::kDesignSize.height) {
      dim = quads.size();
    }
    quads.push_back({quad->corners[0].x, quad->corners[0].y, quad->corners[1].x, quad->corners[1].y,
                     quad->corners[2].x, quad->corners[2].y, quad->corners[3].x, quad->corners[3].y,
                     quad->pixels.x, quad->pixels.y, quad->pixels.width, quad->pixels.height,
                     static_cast<float>(quad->color.r), static_cast<float>(quad->color.g),
                     static_cast<float>(quad->color.b), static_cast<float>(quad->color.a)});
  }
  quads.resize(dim);
  return quads;
}

// 1111 x 667 is no multiple of 16 either way, and letterboxes the game.
class BattleInPlaceTest : public testing::TestWithParam<SDL_Point> {
 protected:
  int width_ = GetParam().x;
  int height_ = GetParam().y;
  Font font_{local::FontFile()};
  Subsystem video_{SDL_INIT_VIDEO, "no desktop"};
  WindowPtr patched_{SDL_CreateWindow("patched", 0, 0, width_, height_, SDL_WINDOW_SHOWN)};
  WindowPtr whole_{SDL_CreateWindow("whole", 0, height_ + 20, width_, height_, SDL_WINDOW_SHOWN)};
};

TEST_P(BattleInPlaceTest, EachFrameOfABattleAndItsVictoryLooksAsIfPaintedWhole) {
  ASSERT_TRUE(patched_ && whole_) << SDL_GetError();
  test::Game game;
  game.Do(
      "run steps/new_player.play\ntap UISignInCloseClick\ntap UIItemMenuActivePathClick\ntap UICopy1Click");

  Renderer patched(patched_.get(), font_);
  // It draws the same frames, so that its characters come from the same rasterising as the other's.
  Renderer whole(whole_.get(), font_);
  whole.PaintEveryFrameWhole();
  ASSERT_NE(Presenter::For(SDL_GetRenderer(patched_.get())), nullptr)
      << "the window cannot show parts, or a graphics card draws";
  bool victory = false;
  int frames = 0;
  int victory_frames = 0;
  int kept_victory_frames = 0;
  std::size_t least_kept = SIZE_MAX;
  std::size_t most_kept = 0;
  std::vector<std::array<float, 16>> under_the_dim;
  bool dimmed_still = true;
  std::string failure;
  game.Driver().OnDrawn([&](const engine::DrawList& list) {
    if (!failure.empty()) return;
    patched.Draw(list);
    if (!patched.Present()) failure = "the window did not take a frame";
    const bool over_kept = patched.UnderlaidShapes() > 0;
    {
      whole.Draw(list);
      if (!whole.Present()) failure = "the window painted whole did not take a frame";
    }
    const std::optional<Picture> after_patches = Shown(patched_.get());
    const std::optional<Picture> painted_whole = Shown(whole_.get());
    if (!after_patches || !painted_whole) {
      failure = "no picture of a window";
      return;
    }
    const Difference difference = Compare(*after_patches, *painted_whole);
    if (difference.pixels > 0) {
      failure = "frame " + std::to_string(frames) + (victory ? " of the victory screen" : " of the battle") +
                ": " + std::to_string(difference.pixels) + " pixels from " +
                std::to_string(difference.first.x) + ", " + std::to_string(difference.first.y) +
                ", by as much as " + std::to_string(difference.most);
      // For a look at what went wrong.
      after_patches->Save(testing::TempDir() + "/patched.png");
      painted_whole->Save(testing::TempDir() + "/whole.png");
    }
    ++frames;
    victory_frames += victory;
    kept_victory_frames += victory && over_kept;
    if (victory) {
      if (under_the_dim.empty()) under_the_dim = UnderTheDim(list);
      dimmed_still = dimmed_still && UnderTheDim(list) == under_the_dim;
      least_kept = std::min(least_kept, patched.UnderlaidShapes());
      most_kept = std::max(most_kept, patched.UnderlaidShapes());
    }
  });

  // The stage screen first, so that the battle opens over what the window showed and kept before it.
  game.Do("wait 0.5\ntap UIStageItemClick 1\nwait 0.6\nexpect 战斗开始\nwait 3.5\nexpect 战斗胜利\nwait 2.5");
  ASSERT_EQ(failure, "");
  const int battle_frames = frames;
  // Left alone, the rays turn over the dimmed battle, which holds still.
  victory = true;
  game.Do("wait 3");
  game.Driver().OnDrawn({});
  ASSERT_EQ(failure, "");
  EXPECT_GT(battle_frames, 4 * 50) << "a battle runs smoothly";
  EXPECT_GT(victory_frames, 3 * 25) << "the rays turn smoothly";
  EXPECT_GT(kept_victory_frames, victory_frames * 9 / 10)
      << "the victory screen paints its rays over a kept picture of the dimmed battle";
  EXPECT_FALSE(under_the_dim.empty());
  EXPECT_TRUE(dimmed_still) << "the battle under the dim holds still";
  EXPECT_EQ(least_kept, most_kept) << "the kept picture holds the dimmed battle, and is made once";
}

INSTANTIATE_TEST_SUITE_P(, BattleInPlaceTest, testing::Values(SDL_Point{1280, 768}, SDL_Point{1111, 667}),
                         [](const auto& test) {
                           return std::to_string(test.param.x) + "x" + std::to_string(test.param.y);
                         });

}  // namespace
}  // namespace sdl
