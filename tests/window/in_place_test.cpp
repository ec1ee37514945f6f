// Without a graphics card, Mesa draws on the processor, and the renderer paints only what changes, straight
// into the window, over what it showed before or over a kept picture of what stands still. Here, in real
// windows on an X server, each frame of a run that changes is compared with the same frame painted whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "local/paths.h"
#include "playtest/temp_folder.h"
#include "sdl/canvas.h"
#include "sdl/font.h"
#include "sdl/picture.h"
#include "sdl/presenter.h"
#include "sdl/renderer.h"
#include "sdl/viewport.h"
#include "shown.h"

namespace sdl {
namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::Rect;
using engine::Texture;
using engine::Vec2;

constexpr int kFrames = 48;
constexpr int kKeptFrom = 12;  // the picture underneath needs ten frames that agree on it

DrawQuad Fill(Rect r, Color color, engine::Blend blend = engine::Blend::kNormal) {
  return {nullptr,
          {},
          {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}},
          color,
          blend};
}

DrawQuad Show(const Texture& texture, Rect rect, Color tint = {255, 255, 255}) {
  DrawQuad quad = Fill(rect, tint);
  quad.texture = &texture;
  quad.pixels = {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  return quad;
}

DrawQuad Turned(DrawQuad quad, float degrees) {
  const Vec2 centre = (quad.corners[0] + quad.corners[2]) * 0.5f;
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  for (Vec2& corner : quad.corners) {
    const Vec2 from = corner - centre;
    corner = centre + Vec2{from.x * std::cos(angle) - from.y * std::sin(angle),
                           from.x * std::sin(angle) + from.y * std::cos(angle)};
  }
  return quad;
}

struct Case {
  bool kept;  // something that changes every frame is drawn first, or not
  SDL_Point size;
};

// The window is cut into tiles of 16 pixels, and the last row and column of them reach past its edge wherever
// its size is no multiple of 16. None of these sizes is a whole number of pixels a point, so edges fall
// between pixels; the full screens are those of a 1920 x 1080 and a 1366 x 768 display.
constexpr SDL_Point kSizes[] = {{720, 432},  {721, 433},  {719, 431},   {1280, 767}, {1279, 768},
                                {1000, 600}, {1366, 768}, {1920, 1080}, {5, 431},    {719, 3}};

// Two windows of the case's size, and the frames of a run that changes.
template <class Param>
class Scenery : public testing::TestWithParam<Param> {
 protected:
  explicit Scenery(Case wanted) : case_(wanted) {
    const auto picture = [this](const std::string& name, auto pixel) {
      const Picture made(64, 64);
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) made.Row(y)[x] = pixel(x, y);
      }
      made.Save(folder_ / name);
      return Texture{folder_ / name, 64, 64};
    };
    sky_ = picture("sky.png", [](int x, int y) {
      return SDL_Color{static_cast<Uint8>(40 + 2 * y), static_cast<Uint8>(90 + x), 200, 255};
    });
    disc_ = picture("disc.png", [](int x, int y) {
      return std::hypot(x - 31.5, y - 31.5) < 30 ? SDL_Color{255, 240, 200, 255} : SDL_Color{};
    });
    glass_ = picture("glass.png", [](int x, int y) {
      return SDL_Color{static_cast<Uint8>(4 * x), 255, static_cast<Uint8>(4 * y), 120};
    });
  }

  // A still backdrop with things that slide, turn, fill, glow and count over it; for a while a large card
  // covers much of it, and halfway the backdrop itself darkens.
  DrawList Frame(int i) {
    const auto step = static_cast<float>(i);
    const bool darker = i >= kFrames / 2;
    DrawList list;
    // Something drawn first that changes every frame: nothing beneath it can be kept.
    if (!case_.kept) list.emplace_back(Fill({4, 4, 12, 12}, {static_cast<Uint8>(5 * i), 0, 0}));
    list.emplace_back(Show(sky_, {0, 20, 800, 460}, darker ? Color{180, 180, 180} : Color{255, 255, 255}));
    list.emplace_back(Fill({40, 300, 300, 140}, {90, 50, 20, 200}));
    list.emplace_back(engine::DrawText{U"隼符传", {.tx = 60, .ty = 390}, 36, {255, 255, 255}, 2, {0, 0, 0}});
    list.emplace_back(Show(disc_, {100 + 9.3f * step, 80 + 30 * std::sin(step / 5), 70, 70}));
    list.emplace_back(Turned(Show(glass_, {500, 200, 120, 80}), 7.5f * step));
    list.emplace_back(engine::PushClip{{400, 40, 12.7f * step, 30}});
    list.emplace_back(Fill({400, 40, 360, 30}, {240, 200, 40}));
    list.emplace_back(engine::PopClip{});
    list.emplace_back(Fill({620, 360, 90, 90}, {0, static_cast<Uint8>(3 * i), 60}, engine::Blend::kAdd));
    count_ = std::u32string(U"第") + static_cast<char32_t>(U'0' + i % 10);
    list.emplace_back(engine::DrawText{count_, {.tx = 240, .ty = 20}, 28, {250, 250, 250}});
    if (i >= 30 && i < 34) list.emplace_back(Fill({150, 100, 500, 280}, {30, 30, 50, 230}));
    // Along the edges, into the last tiles.
    list.emplace_back(Show(disc_, {790 - 16.4f * step, 0.5f, 9, 9}));
    list.emplace_back(Fill({793.5f, 470 - 9.7f * step, 6.5f, 7}, {250, 120, 160}));
    return list;
  }

  playtest::TempFolder folder_;
  Font font_{local::FontFile()};
  Subsystem video_{SDL_INIT_VIDEO, "no desktop"};
  Case case_;
  int width_ = case_.size.x;
  int height_ = case_.size.y;
  WindowPtr patched_{SDL_CreateWindow("patched", 0, 0, width_, height_, SDL_WINDOW_SHOWN)};
  WindowPtr whole_{SDL_CreateWindow("whole", 0, height_ + 20, width_, height_, SDL_WINDOW_SHOWN)};
  Texture sky_, disc_, glass_;
  std::u32string count_;
};

class InPlaceTest : public Scenery<Case> {
 protected:
  InPlaceTest() : Scenery(GetParam()) {}
};

TEST_P(InPlaceTest, EachFrameLooksAsIfPaintedWhole) {
  ASSERT_TRUE(patched_ && whole_) << SDL_GetError();
  Renderer patched(patched_.get(), font_);
  ASSERT_NE(Presenter::For(SDL_GetRenderer(patched_.get())), nullptr)
      << "the window cannot show parts, or a graphics card draws";
  int patches = 0;
  int underlaid = 0;
  for (int i = 0; i < kFrames; ++i) {
    patched.Draw(Frame(i));
    ASSERT_TRUE(patched.Present());
    patches += patched.PaintedPixels() < width_ * height_ / 4;
    underlaid += patched.UnderlaidShapes() > 0;
    // A renderer that has drawn nothing before paints the frame whole.
    {
      Renderer whole(whole_.get(), font_);
      whole.Draw(Frame(i));
      ASSERT_TRUE(whole.Present());
    }
    const std::optional<Picture> after_patches = Shown(patched_.get());
    const std::optional<Picture> painted_whole = Shown(whole_.get());
    ASSERT_TRUE(after_patches && painted_whole);
    const Difference difference = Compare(*after_patches, *painted_whole);
    ASSERT_EQ(difference.pixels, 0) << "frame " << i << ": from " << difference.first.x << ", "
                                    << difference.first.y << ", by as much as " << difference.most;
  }
  // A strip is a tile or so across, so that most changes in it are most of it.
  const bool strip = width_ <= 16 || height_ <= 16;
  if (!strip) {
    EXPECT_GT(patches, kFrames / 2) << "most frames should have painted only a part";
  }
  if (!case_.kept) {
    EXPECT_EQ(underlaid, 0);
  } else if (!strip) {
    EXPECT_GE(underlaid, kFrames - 2 * kKeptFrom) << "the picture underneath should have been kept";
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const bool kept : {false, true}) {
    for (const SDL_Point size : kSizes) cases.push_back({kept, size});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, InPlaceTest, testing::ValuesIn(Cases()), [](const auto& test) {
  return (test.param.kept ? "OverAKeptPicture" : "Alone") + std::to_string(test.param.size.x) + "x" +
         std::to_string(test.param.size.y);
});

// The X server refuses what the presenter puts, as it does while the window changes size. Xlib's own handler,
// which would end the game, never hears of it, and the next frame is painted and shown whole.
struct Refusing {
  const char* name;
  bool after_one_taken;  // else the first request of the show is refused
};

class RefusedShowTest : public Scenery<Refusing> {
 protected:
  RefusedShowTest() : Scenery({.kept = true, .size = {720, 432}}) {}
};

TEST_P(RefusedShowTest, IsTakenAndTheNextFrameIsShownWhole) {
  ASSERT_TRUE(patched_ && whole_) << SDL_GetError();
  // In the show refused, no part is put and nothing waits for the server.
  std::optional<XRequests> requests;
  int refused_parts = -1;
  const auto put = [&](const SDL_Rect& /*part*/) {
    if (refused_parts < 0) return false;
    if (refused_parts++ > 0 || GetParam().after_one_taken) requests->DoNothing();
    if (refused_parts == 1) requests->MapNoSuchWindow();
    return true;
  };
  Renderer patched(patched_.get(), font_, put);
  requests.emplace(patched_.get());
  for (int i = 0; i < 16; ++i) {
    refused_parts = i == 12 ? 0 : -1;
    patched.Draw(Frame(i));
    const int painted = patched.PaintedPixels();
    const bool shown = patched.Present();
    EXPECT_EQ(shown, i != 12) << "frame " << i;
    if (i == 13) {
      EXPECT_EQ(painted, width_ * height_) << "the frame after the refused one, painted whole";
    }
    if (i <= 12) continue;
    Renderer whole(whole_.get(), font_);
    whole.Draw(Frame(i));
    ASSERT_TRUE(whole.Present());
    const Difference difference = Compare(*Shown(patched_.get()), *Shown(whole_.get()));
    EXPECT_EQ(difference.pixels, 0) << "frame " << i;
  }
  requests->Sync();
  EXPECT_EQ(XRequests::ErrorsForXlib(), 0) << "a refusal reached Xlib's handler";
}

INSTANTIATE_TEST_SUITE_P(, RefusedShowTest,
                         testing::Values(Refusing{"FirstRequest", false}, Refusing{"AfterOneTaken", true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A refused call leaves its frame without what it would have drawn. That is logged once, with SDL's reason,
// and the next frame is painted whole. Here the refused call draws a texture of another window's renderer.
TEST(Refusal, IsLoggedOnceAndTheNextFrameIsPaintedWhole) {
  constexpr SDL_Rect kWindow{0, 0, 720, 432};
  const Subsystem video{SDL_INIT_VIDEO, "no desktop"};
  const WindowPtr window{SDL_CreateWindow("refused", 0, 0, kWindow.w, kWindow.h, SDL_WINDOW_SHOWN)};
  const WindowPtr other{SDL_CreateWindow("other", 0, kWindow.h + 20, 64, 64, SDL_WINDOW_HIDDEN)};
  ASSERT_TRUE(window && other) << SDL_GetError();
  const RendererPtr renderer{SDL_CreateRenderer(window.get(), -1, 0)};
  const RendererPtr other_renderer{SDL_CreateRenderer(other.get(), -1, 0)};
  ASSERT_TRUE(renderer && other_renderer) << SDL_GetError();
  const TexturePtr foreign = CreateTexture(other_renderer.get(), 64, 64);
  ASSERT_TRUE(foreign) << SDL_GetError();
  ASSERT_NE(Presenter::For(renderer.get()), nullptr)
      << "the window cannot show parts, or a graphics card draws";

  Canvas canvas(renderer.get());
  canvas.PaintChangesInPlace();
  const auto quad = [](float x, float y, float side, SDL_Texture* texture = nullptr) {
    return Quad{.texture = texture,
                .uv = {0, 0, 1, 1},
                .corners = {{{x, y + side}, {x + side, y + side}, {x + side, y}, {x, y}}},
                .color = {200, 120, 40}};
  };
  // A frame of a backdrop and a square that moves; a foreign picture at times.
  const auto frame = [&](int i, bool with_foreign) {
    canvas.Begin(kWindow);
    canvas.Draw(quad(0, 0, 720));
    canvas.Draw(quad(40.f + 20 * static_cast<float>(i), 100, 30));
    if (with_foreign) canvas.Draw(quad(300, 200, 64, foreign.get()));
    testing::internal::CaptureStderr();
    canvas.End();
    return testing::internal::GetCapturedStderr();
  };
  constexpr int kWhole = kWindow.w * kWindow.h;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(i, false), "");
  EXPECT_FALSE(canvas.WasRefused());
  EXPECT_LT(canvas.PaintedPixels(), kWhole / 4);

  const std::string refused = frame(3, true);
  EXPECT_TRUE(canvas.WasRefused());
  EXPECT_NE(refused.find("refused"), std::string::npos) << refused;
  EXPECT_NE(refused.find("not created with this renderer"), std::string::npos) << refused;
  EXPECT_EQ(std::ranges::count(refused, '\n'), 1) << refused;

  EXPECT_EQ(frame(4, false), "");
  EXPECT_FALSE(canvas.WasRefused());
  EXPECT_EQ(canvas.PaintedPixels(), kWhole);
  EXPECT_EQ(frame(5, false), "");
  EXPECT_LT(canvas.PaintedPixels(), kWhole / 4);

  // Once.
  EXPECT_EQ(frame(6, true), "");
  EXPECT_TRUE(canvas.WasRefused());
  frame(7, false);
  EXPECT_EQ(canvas.PaintedPixels(), kWhole);
}

// The presenter puts red and blue where the window's pixels hold them: a frame painted whole and those
// painted in part show the colours drawn.
TEST(Shown, HasTheColoursDrawn) {
  constexpr int kWidth = 721;
  constexpr int kHeight = 433;
  const Subsystem video{SDL_INIT_VIDEO, "no desktop"};
  const WindowPtr window{SDL_CreateWindow("colours", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN)};
  ASSERT_TRUE(window) << SDL_GetError();
  Font font{local::FontFile()};
  Renderer renderer(window.get(), font);
  ASSERT_NE(Presenter::For(SDL_GetRenderer(window.get())), nullptr)
      << "the window cannot show parts, or a graphics card draws";
  constexpr Color kLeft{200, 120, 40};
  constexpr Color kRight{30, 160, 220};
  constexpr Color kMoving{250, 20, 90};
  const auto at = [](const Picture& picture, float x, float y) {
    const SDL_Color pixel = picture.Row(static_cast<int>(y * kHeight))[static_cast<int>(x * kWidth)];
    return Color{pixel.r, pixel.g, pixel.b};
  };
  for (int i = 0; i < 3; ++i) {
    const auto step = static_cast<float>(i);
    DrawList list;
    list.emplace_back(Fill({0, 0, 400, 480}, kLeft));
    list.emplace_back(Fill({400, 0, 400, 480}, kRight));
    list.emplace_back(Fill({40 + 100 * step, 200, 60, 60}, kMoving));
    renderer.Draw(list);
    ASSERT_TRUE(renderer.Present());
    EXPECT_EQ(renderer.PaintedPixels() == kWidth * kHeight, i == 0) << "frame " << i;
    const std::optional<Picture> shown = Shown(window.get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(at(*shown, 0.1f, 0.1f), kLeft) << "frame " << i;
    EXPECT_EQ(at(*shown, 0.9f, 0.9f), kRight) << "frame " << i;
    // Past the last whole four pixels of a row.
    const SDL_Color last = shown->Row(kHeight / 2)[kWidth - 1];
    EXPECT_EQ((Color{last.r, last.g, last.b}), kRight) << "frame " << i;
    EXPECT_EQ(at(*shown, (70 + 100 * step) / 800, 0.48f), kMoving) << "frame " << i;
  }
}

}  // namespace
}  // namespace sdl
