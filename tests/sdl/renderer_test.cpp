/*
 * Draws lists of quads, text, clips and stencils into an offscreen window, with the opengl and the
 * software driver, and checks the pixels read back. The fixture's Draw keeps the result in frame_,
 * which At and Extent look into. Several tests compare a frame reached by small changes with the
 * same list drawn after a plain fill that differs everywhere. Others drive TextPainter,
 * TextureCache, Camera and Font directly.
 */
#include "sdl/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>

#include "local/paths.h"
#include "playtest/temp_folder.h"
#include "sdl/offscreen.h"
#include "sdl/screenshot.h"

namespace sdl {
namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::DrawText;
using engine::Rect;
using engine::Texture;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// The largest difference in red, green or blue; alpha is not compared. The parameters are `auto`
// so that a Color can be held against an SDL_Color.
int Distance(auto a, auto b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Allows three steps a channel, for rounding in the drivers. The unary plus prints the channels as
// numbers, not as characters.
MATCHER_P(Looks, color, "") {
  *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
  return Distance(arg, color) <= 3;
}

// An untextured quad. Its corners start at (x, y) and go round by way of x + width, so a negative
// width turns the order round.
DrawQuad Fill(Rect r, Color color) {
  return {nullptr,
          {},
          {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}},
          color};
}

// The quad keeps a pointer to the texture, which must outlive the list. With a negative width the
// corners swap sides while the texels stay, which mirrors the picture.
DrawQuad Show(const Texture& texture, Rect rect) {
  DrawQuad quad = Fill(rect, kWhite);
  quad.texture = &texture;
  quad.pixels = {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  return quad;
}

// 31.5 is the middle of texels 0 to 63. Outside the disc the texels are clear and black, so a
// filter that mixed in their colour would darken the edge.
SDL_Color WhiteDisc(int x, int y) {
  return std::hypot(x - 31.5, y - 31.5) < 32 ? SDL_Color{255, 255, 255, 255} : SDL_Color{};
}

// A red speck in a wide clear margin.
SDL_Color Speck(int x, int y) {
  return x >= 36 && x < 44 && y >= 16 && y < 24 ? SDL_Color{255, 0, 0, 255} : SDL_Color{};
}

// The same, with a texel that all but vanishes in a far corner, so that nothing of it can be cut away.
SDL_Color SpeckAndCorner(int x, int y) {
  return x == 0 && y == 63 ? SDL_Color{255, 255, 255, 1} : Speck(x, y);
}

// The box around the pixels of that colour.
SDL_Rect Extent(const Picture& picture, Color color) {
  // Takes exact matches only, so blended edge pixels do not count. Rows run from the top of the
  // picture down.
  std::vector<SDL_Point> points;
  for (int y = 0; y < picture.Height(); ++y) {
    int x = 0;
    for (const SDL_Color pixel : picture.Row(y)) {
      if (Color{pixel.r, pixel.g, pixel.b} == color) points.push_back({x, y});
      ++x;
    }
  }
  // Stays all zeros when no pixel matches, as SDL_EnclosePoints then leaves it alone.
  SDL_Rect extent{};
  SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &extent);
  return extent;
}

// A window of two pixels a point, with a bar of 100 pixels on either side.
class RendererTest : public testing::TestWithParam<const char*> {
 protected:
  // Called while renderer_ is being initialised: the hint has to be set before the Renderer is
  // made on this window.
  SDL_Window* ChooseDriver() {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
    return window_.Get();
  }

  // SDL falls back to another driver when the wanted one is not to be had, so the name of the one
  // in use is compared.
  void SetUp() override {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Driver(), &info);
    if (std::string_view(info.name) != GetParam()) GTEST_SKIP() << "this machine has no " << GetParam();
  }

  SDL_Renderer* Driver() const { return SDL_GetRenderer(window_.Get()); }

  // Saves a picture of 64 by 64 texels in the test's own folder and returns a texture that names
  // the file. The picture is read from there when it is drawn.
  Texture Paint(const std::string& name, SDL_Color (*pixel)(int, int)) const {
    const Picture picture(64, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) picture.Row(y)[x] = pixel(x, y);
    }
    picture.Save(folder_ / name);
    return {folder_ / name, 64, 64};
  }

  // Several tests move frame_ away to keep a picture; it holds nothing useful again until the next
  // Draw.
  void Draw(const DrawList& list) {
    renderer_.Draw(list);
    frame_ = renderer_.ReadPixels();
  }

  // From points, with y upwards, to pixels, with rows downwards: two pixels a point, after the
  // left bar of 100. (25, 75) is column 150 of row 809.
  SDL_Color At(float x, float y) const {
    return frame_.Row(959 - static_cast<int>(2 * y))[100 + static_cast<int>(2 * x)];
  }

  // The order of these members matters: renderer_ is built from window_, through ChooseDriver, and
  // from font_, so both must come first. 1800 pixels are 800 points at two pixels each and two
  // bars of 100.
  playtest::TempFolder folder_;
  Font font_{local::FontFile()};
  OffscreenWindow window_{1800, 960};
  Renderer renderer_{ChooseDriver(), font_};
  Picture frame_{1, 1};
};

TEST_P(RendererTest, LetterboxesAndNestsClips) {
  const Rect everywhere{-500, -500, 2000, 2000};
  // A nested clip counts only where it meets the ones around it: the first two share 250 to 300 on
  // both axes. The third meets that nowhere, so the black fill must leave no mark. Blue is drawn
  // after two pops, under the first clip alone.
  Draw({Fill(everywhere, kWhite), engine::PushClip{{100, 100, 200, 200}},
        engine::PushClip{{250, 250, 200, 200}}, Fill(everywhere, kRed), engine::PushClip{{0, 0, 10, 10}},
        Fill(everywhere, kBlack), engine::PopClip{}, engine::PopClip{}, Fill({0, 0, 150, 150}, kBlue),
        engine::PopClip{}});
  // White stops at the bars although its quad goes far beyond them. Red covers 50 points, so 100
  // pixels, from column 100 + 2 * 250 = 600 and row 960 - 2 * 300 = 360.
  EXPECT_THAT(Extent(frame_, kWhite), testing::FieldsAre(100, 0, 1600, 960));
  EXPECT_THAT(Extent(frame_, kRed), testing::FieldsAre(600, 360, 100, 100));
  EXPECT_THAT(Extent(frame_, kBlue), testing::FieldsAre(300, 660, 100, 100));
}

TEST_P(RendererTest, DrawsPartsOfTexturesUprightMirroredTintedAndAdded) {
  // Row 0 is the top of the picture: red and blue lie above, white below, so that a flip either
  // way shows.
  const Texture flag = Paint("flag.png", [](int x, int y) {
    return y >= 32  ? SDL_Color{255, 255, 255, 255}
           : x < 32 ? SDL_Color{255, 0, 0, 255}
                    : SDL_Color{0, 0, 255, 255};
  });
  // White texels tinted yellow at half alpha over black come out as 128, 128, 0.
  DrawQuad faint = Show(flag, {300, 0, 100, 100});
  faint.color = {255, 255, 0, 128};
  // Takes just the blue quarter and adds it to the red fill beneath, which gives 255, 0, 255.
  DrawQuad glow = Show(flag, {400, 0, 100, 100});
  glow.pixels = {32, 0, 32, 32};
  glow.blend = engine::Blend::kAdd;
  Draw({Show(flag, {0, 0, 100, 100}), Show(flag, {200, 0, -100, 100}), faint, Fill({400, 0, 100, 100}, kRed),
        glow});

  EXPECT_THAT(At(25, 75), Looks(kRed));
  EXPECT_THAT(At(25, 25), Looks(kWhite));
  EXPECT_THAT(At(125, 75), Looks(kBlue));
  EXPECT_THAT(At(325, 25), Looks(Color{128, 128, 0}));
  EXPECT_THAT(At(425, 25), Looks(Color{255, 0, 255}));
}

TEST_P(RendererTest, FilteredEdgesHaveNoDarkFringe) {
  const Texture disc = Paint("disc.png", WhiteDisc);
  Draw({Fill(kDesignArea, kWhite), Show(disc, {0, 0, 300, 300})});
  // The row at 60 crosses the disc's edge near x = 30 and x = 270, where white texels are filtered
  // with clear ones.
  for (int x = 0; x < 300; ++x) ASSERT_THAT(At(static_cast<float>(x), 60), Looks(kWhite)) << x;
}

TEST_P(RendererTest, NeighboursBetweenPixelsLeaveNoSeam) {
  // Half clear, so that both faults show over black: a gap between neighbours would be darker than
  // 128 and an overlap brighter.
  const Texture plain = Paint("plain.png", [](int, int) { return SDL_Color{255, 255, 255, 128}; });
  DrawList list;
  for (int i = 0; i < 20; ++i) {
    // 10.375 points are 20.75 pixels, so most joins fall inside a pixel. The 20 quads reach 207.5
    // points, beyond the last one looked at.
    list.emplace_back(Show(plain, {static_cast<float>(i) * 10.375f, 0, 10.375f, 50}));
  }
  Draw(list);
  for (int x = 0; x < 400; ++x) {
    ASSERT_THAT(At(static_cast<float>(x) / 2, 20), Looks(Color{128, 128, 128})) << x;
  }
}

TEST_P(RendererTest, StencilsCutToTheirShapeAndNest) {
  const Texture disc = Paint("disc.png", WhiteDisc);
  Draw({engine::PushStencil{Show(disc, {100, 100, 100, 100}), 0.5f}, Fill(kDesignArea, kRed),
        engine::PushStencil{Show(disc, {260, 100, -100, 100}), 0.5f}, Fill(kDesignArea, kBlue),
        engine::PopStencil{}, engine::PopStencil{}, Fill({0, 0, 10, 10}, kWhite)});
  // The first disc has its centre at (150, 150) and a radius of 50. (118, 118) is about 45 away
  // and inside, (111, 111) about 55 away and outside.
  EXPECT_THAT(At(118, 118), Looks(kRed));
  EXPECT_THAT(At(111, 111), Looks(kBlack));
  // The second stencil is mirrored and covers 160 to 260. x = 180 lies in both discs; x = 220 lies
  // in the second alone and must stay black, since stencils cut one another.
  EXPECT_THAT(At(180, 150), Looks(kBlue));
  EXPECT_THAT(At(220, 150), Looks(kBlack));
  EXPECT_THAT(At(5, 5), Looks(kWhite));
}

// The colour runs across a stencil's feathered edge, which holds it whatever the driver skips elsewhere.
TEST_P(RendererTest, AStencilsEdgeFadesAcrossItsFeather) {
  if (GetParam() == std::string_view("software")) GTEST_SKIP() << "stencils are not feathered there";
  const Texture disc = Paint("disc.png", WhiteDisc);
  Draw({Fill(kDesignArea, kBlue), engine::PushStencil{Show(disc, {100, 100, 100, 100}), 0.5f},
        Fill(kDesignArea, kRed), engine::PopStencil{}});
  const auto partly = [](SDL_Color pixel) { return pixel.r > 30 && pixel.r < 225; };
  int fading = 0;
  // Steps of half a point are steps of one pixel, across the disc's left edge at x = 100.
  for (float x = 95; x < 105; x += 0.5f) fading += partly(At(x, 150)) ? 1 : 0;
  EXPECT_GE(fading, 1);
  EXPECT_THAT(At(150, 150), Looks(kRed));
}

TEST_P(RendererTest, TextFillsItsBoxInsideItsOutline) {
  Draw({DrawText{U"国国", {.tx = 100, .ty = 400}, 40, kWhite, 3, kRed}});
  const SDL_Rect ink = Extent(frame_, kWhite);
  const SDL_Rect outline = Extent(frame_, kRed);
  // Two characters of 40 points make a box of 80 by 40 with its middle at (140, 420), which is
  // column 100 + 280 = 380 and row 960 - 840 = 120.
  EXPECT_NEAR(ink.x + ink.w / 2.0, 380, 4);
  EXPECT_NEAR(ink.y + ink.h / 2.0, 120, 4);
  EXPECT_NEAR(ink.w, 142, 10);
  // An outline of 3 points is 6 pixels on either side, 12 in all.
  EXPECT_NEAR(outline.w, ink.w + 12, 2);
  EXPECT_NEAR(outline.h, ink.h + 12, 2);
}

TEST_P(RendererTest, TextAtRestIsTheFontsOwnPixelsEvenBetweenPoints) {
  // Half scale at two pixels a point makes size 30 exactly 30 pixels, the size rasterised below.
  // The position is 100 + 2 * 10.3 = 120.6, which must snap to the whole column 121, or the glyph
  // would be blurred by filtering.
  Draw({DrawText{U"隼", {0.5f, 0, 0, 0.5f, 10.3f, 440.2f}, 30, kWhite}});
  const GlyphImage glyph = font_.Rasterise(U'隼', 30);
  const SDL_Point corner{121 + glyph.left, 75 + glyph.top};
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // White text on black makes a pixel's green equal to the glyph's coverage.
      ASSERT_NEAR(frame_.Row(corner.y + y)[corner.x + x].g, glyph.At(x, y), 2) << x << ", " << y;
    }
  }
}

TEST_P(RendererTest, AZoomingLabelIsRasterisedAtAFewSizesOnly) {
  TextPainter painter(Driver(), font_);
  Canvas canvas(Driver());
  DrawText text{U"胜", {}, 40, kWhite};
  canvas.Begin({0, 0, 100, 100});
  for (int frame = 0; frame <= 100; ++frame) {
    // Runs from 0.5 to 1.5 in 101 steps, that is from 40 to 120 pixels. At most six glyphs may
    // come of it, so neighbouring scales have to share one.
    text.transform.a = text.transform.d = 0.5f + static_cast<float>(frame) / 100;
    const Viewport viewport(1600, 960);
    painter.BeginFrame(viewport);
    painter.Draw(text, viewport, canvas);
  }
  EXPECT_LE(painter.GlyphCount(), 6);
}

// Each size of the window would keep the characters of its own, as far as the atlas has room.
TEST_P(RendererTest, ANewWindowSizeKeepsOnlyItsOwnCharacters) {
  TextPainter painter(Driver(), font_);
  Canvas canvas(Driver());
  canvas.Begin({0, 0, 100, 100});
  for (const auto& [width, height] : {std::pair{1600, 960}, {1601, 961}, {1000, 600}, {1000, 700}}) {
    const Viewport viewport(width, height);
    painter.BeginFrame(viewport);
    painter.Draw(DrawText{U"胜利", {}, 40, kWhite}, viewport, canvas);
  }
  // The two characters at the last size; those of the three sizes before are gone.
  EXPECT_EQ(painter.GlyphCount(), 2);
}

// Large characters drawn once each fill more pages than the atlas keeps; a character drawn in every frame
// is not rasterised again when the pages drawn from longest ago are let go.
TEST_P(RendererTest, TheAtlasLetsGoOfThePagesLeastDrawnFrom) {
  TextPainter painter(Driver(), font_);
  Canvas canvas(Driver());
  canvas.Begin({0, 0, 100, 100});
  const Viewport viewport(1600, 960);
  std::vector<std::u32string> large;
  // One hundred strings of one character each, in code point order from the first.
  for (char32_t character = U'一'; large.size() < 100; ++character) large.push_back({character});
  painter.BeginFrame(viewport);
  painter.Draw(DrawText{U"胜", {}, 20, kWhite}, viewport, canvas);
  for (std::size_t drawn = 0; drawn < large.size(); ++drawn) {
    painter.Draw(DrawText{large[drawn], {}, 125, kWhite}, viewport, canvas);
    painter.BeginFrame(viewport);
    // Counted after BeginFrame and before the small character is drawn again: had that one been
    // let go, drawing it would raise the count.
    const std::size_t kept = painter.GlyphCount();
    painter.Draw(DrawText{U"胜", {}, 20, kWhite}, viewport, canvas);
    ASSERT_EQ(painter.GlyphCount(), kept) << "rasterised again after " << drawn + 1 << " large ones";
  }
  EXPECT_LT(painter.GlyphCount(), large.size()) << "nothing was let go";
}

TEST_P(RendererTest, APatchedFrameLooksLikeOnePaintedWhole) {
  const Texture disc = Paint("disc.png", WhiteDisc);
  const Texture other = Paint("other.png", [](int, int) { return SDL_Color{0, 255, 0, 128}; });
  const DrawQuad ball = Show(disc, {100, 100, 60, 60});
  const DrawQuad card = Fill({120, 120, 60, 60}, {255, 0, 0, 128});
  const DrawText word{U"隼符", {.tx = 90, .ty = 110}, 30, kRed};
  // Neighbouring steps differ in one respect or a few: the order, the texture, a clip, a clip
  // three points wider, other shapes, and nothing at all.
  const DrawList steps[] = {
      {ball, card},
      {card, ball},
      {card, Show(other, {100, 100, 60, 60})},
      {engine::PushClip{{0, 0, 130, 130}}, ball, engine::PopClip{}},
      {engine::PushClip{{0, 0, 133, 130}}, ball, engine::PopClip{}},
      {Show(disc, {400.3f, 300, 60, 60}), word},
      {},
  };
  // The backdrop is half clear, so a spot painted twice, or not cleared before it is painted
  // again, changes colour.
  const auto over_backdrop = [&](DrawList list) {
    list.insert(list.begin(), Show(other, kDesignArea));
    return list;
  };
  const auto alike = [](SDL_Color a, SDL_Color b) { return Distance(a, b) <= 3; };
  for (std::size_t i = 1; i < std::size(steps); ++i) {
    // Blue everywhere differs from the frame that follows, which is therefore painted whole and
    // serves as the reference.
    Draw({Fill(kDesignArea, kBlue)});
    Draw(over_backdrop(steps[i]));
    const Picture whole = std::move(frame_);
    // Draws the step before and then this one, so that the second frame is patched from the first.
    for (const std::size_t step : {i - 1, i}) Draw(over_backdrop(steps[step]));
    if (GetParam() == std::string_view("opengl")) {
      // The window has 1,728,000 pixels, so this bound fails if the whole of it is painted again.
      EXPECT_LT(renderer_.PaintedPixels(), 100'000) << "step " << i;
    }
    for (int y = 0; y < whole.Height(); ++y) {
      ASSERT_TRUE(std::ranges::equal(whole.Row(y), frame_.Row(y), alike)) << "step " << i << ", row " << y;
    }
  }
}

TEST_P(RendererTest, WhatMovesOverAStillBackdropLooksAsIfPaintedWhole) {
  const Texture disc = Paint("disc.png", WhiteDisc);
  const Texture glass = Paint("glass.png", [](int, int) { return SDL_Color{0, 255, 0, 128}; });
  const auto frame = [&](float x) {
    return DrawList{Fill(kDesignArea, kBlue), Show(glass, {50, 50, 400, 300}), Show(disc, {x, 100, 60, 60}),
                    Fill({120, 120, 100, 100}, {255, 0, 0, 128})};
  };
  for (int step = 0; step < 20; ++step) Draw(frame(100 + static_cast<float>(step) * 3.3f));
  if (GetParam() == std::string_view("opengl")) {
    // The blue fill and the glass, which stand still beneath the moving disc. The red card stands
    // still too, but lies above it.
    EXPECT_EQ(renderer_.UnderlaidShapes(), 2U);
  }
  const Picture patched = std::move(frame_);
  // Differs from the next frame everywhere and so forces it to be painted whole. That frame must
  // repeat the place of step 19 exactly.
  Draw({Fill(kDesignArea, kRed)});
  Draw(frame(100 + 19 * 3.3f));
  const auto alike = [](SDL_Color a, SDL_Color b) { return Distance(a, b) <= 3; };
  for (int y = 0; y < patched.Height(); ++y) {
    ASSERT_TRUE(std::ranges::equal(patched.Row(y), frame_.Row(y), alike)) << "row " << y;
  }
}

// Where an opaque picture that moves hides some changes whole, nothing under it is painted there; the rest
// of the changes still need the backdrop and the black.
TEST_P(RendererTest, WhatAMovingOpaquePictureHidesLooksAsIfPaintedWhole) {
  const Texture disc = Paint("disc.png", WhiteDisc);
  const Texture glass = Paint("glass.png", [](int, int) { return SDL_Color{0, 255, 0, 128}; });
  // The opaque red card hides the first disc whole: it spans x - 40.5 to x + 129.5, the disc x to
  // x + 60. The second disc lies on the card, the third beside it, over the glass.
  const auto frame = [&](float x, bool backdrop) {
    DrawList list{Show(glass, {50, 50, 400, 300}), Show(disc, {x, 100, 60, 60}),
                  Fill({x - 40.5f, 80, 170, 130}, kRed), Show(disc, {x + 10, 110, 30, 30}),
                  Show(disc, {x + 150, 200, 60, 60})};
    // Without the blue fill, the glass lies straight on the window's black, which must then be
    // painted again under it.
    if (backdrop) list.insert(list.begin(), Fill(kDesignArea, kBlue));
    return list;
  };
  const auto alike = [](SDL_Color a, SDL_Color b) { return Distance(a, b) <= 3; };
  for (const bool backdrop : {true, false}) {
    for (int step = 0; step < 20; ++step) Draw(frame(100 + static_cast<float>(step) * 4.7f, backdrop));
    const Picture patched = std::move(frame_);
    Draw({Fill(kDesignArea, kWhite)});
    Draw(frame(100 + 19 * 4.7f, backdrop));
    for (int y = 0; y < patched.Height(); ++y) {
      ASSERT_TRUE(std::ranges::equal(patched.Row(y), frame_.Row(y), alike))
          << "row " << y << ", " << backdrop;
    }
  }
}

TEST_P(RendererTest, APictureIsPaintedOnlyWhereItShowsAndLooksAsIfPaintedWhole) {
  // Three places a little apart, so that the last frame is a change from the one before and not a
  // first painting.
  const auto moved = [this](const Texture& texture) {
    for (const float x : {100.F, 101.3F, 102.6F})
      Draw({Fill(kDesignArea, kBlue), Show(texture, {x, 20, 333, 333})});
    // The middle of the speck: (310 - 102.6) / 333 * 64 is about texel 40 across, and (353 - 249)
    // / 333 * 64 about 20 down.
    EXPECT_THAT(At(310, 249), Looks(kRed));
    return std::move(frame_);
  };
  const Texture speck = Paint("speck.png", Speck);
  const Texture speck_and_corner = Paint("speck_and_corner.png", SpeckAndCorner);
  const Picture cut = moved(speck);
  if (GetParam() == std::string_view("opengl")) {
    // The picture covers 666 by 666 pixels. Painting under an eighth of that, 55,444, is possible
    // only if its clear margin is left out.
    EXPECT_LT(renderer_.PaintedPixels(), 666 * 666 / 8);
  }
  const Picture whole = moved(speck_and_corner);
  const auto alike = [](SDL_Color a, SDL_Color b) { return Distance(a, b) <= 3; };
  for (int y = 0; y < whole.Height(); ++y) {
    ASSERT_TRUE(std::ranges::equal(cut.Row(y), whole.Row(y), alike)) << "row " << y;
  }
}

// A blade from corner to corner, clear in the other two; `faint` leaves a texel there that all but vanishes,
// so that nothing of the picture can be left out.
SDL_Color Blade(int x, int y, bool faint) {
  // The band is not quite opaque and its colour varies along it, so texels drawn in the wrong
  // place show as well as missing ones.
  if (std::abs(x - y) < 6) return {static_cast<Uint8>(x * 4), 200, static_cast<Uint8>(y * 4), 220};
  return faint && (x + y == 63) && (x == 0 || y == 0) ? SDL_Color{255, 255, 255, 1} : SDL_Color{};
}

TEST_P(RendererTest, ALargePictureDrawnAsTheOutlineOfWhatShowsLooksTheSame) {
  const Texture blade = Paint("blade.png", [](int x, int y) { return Blade(x, y, false); });
  const Texture faint = Paint("faint.png", [](int x, int y) { return Blade(x, y, true); });
  const auto painted = [this](const Texture& texture, engine::Blend blend) {
    // The empty rectangle does not matter, as all four corners are set below.
    DrawQuad quad = Show(texture, {});
    quad.blend = blend;
    // Turned a third of a right angle, and mirrored.
    const engine::Vec2 centre{400, 240};
    const float turn = std::numbers::pi_v<float> / 6;
    // `across` and `up` are half the sides, 190 and 170 points long and square to each other. The
    // minus signs in `across` do the mirroring.
    const engine::Vec2 across{-190 * std::cos(turn), -190 * std::sin(turn)};
    const engine::Vec2 up{-170 * std::sin(turn), 170 * std::cos(turn)};
    quad.corners = {centre - across - up, centre + across - up, centre + across + up, centre - across + up};
    Draw({Fill(kDesignArea, kBlue), quad});
    return std::move(frame_);
  };
  const auto alike = [](SDL_Color a, SDL_Color b) { return Distance(a, b) <= 3; };
  for (const engine::Blend blend : {engine::Blend::kNormal, engine::Blend::kAdd}) {
    const Picture outlined = painted(blade, blend);
    const Picture whole = painted(faint, blend);
    // Some of the backdrop must be in view, so that two empty frames cannot pass for alike.
    EXPECT_NE(Extent(whole, kBlue).w, 0);
    for (int y = 0; y < whole.Height(); ++y) {
      ASSERT_TRUE(std::ranges::equal(outlined.Row(y), whole.Row(y), alike)) << "row " << y;
    }
  }
}

// Opaque in the middle and half clear round it; `hole` makes the middle one texel less than opaque, so that
// none of it can be painted apart.
SDL_Color Framed(int x, int y, bool hole) {
  const bool middle = x >= 8 && x < 56 && y >= 8 && y < 56;
  // The hole has alpha 254 instead of 255: too little to see within the tolerance of three, yet
  // enough to make the middle not opaque.
  const auto alpha = static_cast<Uint8>(!middle ? 128 : hole && x == 31 && y == 31 ? 254 : 255);
  return {static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4), 90, alpha};
}

TEST_P(RendererTest, AnOpaqueMiddlePaintedApartLeavesNoSeam) {
  const Texture framed = Paint("framed.png", [](int x, int y) { return Framed(x, y, false); });
  const Texture holed = Paint("holed.png", [](int x, int y) { return Framed(x, y, true); });
  const auto painted = [this](const Texture& texture) {
    // Broken numbers put the border of the opaque middle between pixels, where a seam would appear
    // if the parts did not meet exactly.
    Draw({Fill(kDesignArea, kBlue), Show(texture, {100.3F, 20.7F, 333.1F, 251.45F})});
    return std::move(frame_);
  };
  const Picture apart = painted(framed);
  const Picture whole = painted(holed);
  const auto alike = [](SDL_Color a, SDL_Color b) { return Distance(a, b) <= 3; };
  for (int y = 0; y < whole.Height(); ++y) {
    ASSERT_TRUE(std::ranges::equal(apart.Row(y), whole.Row(y), alike)) << "row " << y;
  }
}

// Without shaders, SDL's OpenGL renderer loses track of whether texturing is on.
TEST_P(RendererTest, PicturesKeepTheirColoursAsGlyphsAndTexturesArrive) {
  const Texture red = Paint("red.png", [](int, int) { return SDL_Color{255, 0, 0, 255}; });
  const Texture disc = Paint("disc.png", WhiteDisc);
  float shift = 0;
  for (const std::u32string_view word : {U"隼", U"符", U"传"}) {
    // The picture moves a point each time, so it is painted again in the very frame that brings a
    // new glyph; the third frame brings a new texture too. At 900 points wide it still covers the
    // area.
    DrawList list{Show(red, {--shift, 0, 900, 480}), DrawText{word, {}, 30, kBlue}};
    if (word == U"传") list.emplace_back(Show(disc, {0, 0, 10, 10}));
    Draw(list);
    EXPECT_THAT(At(400, 240), Looks(kRed)) << shift;
  }

  // One that arrives while the picture stands still.
  const DrawList still{Show(red, kDesignArea)};
  // The second frame repeats the first, so the picture is standing still when the new texture is
  // loaded.
  for (int frame = 0; frame < 2; ++frame) Draw(still);
  const Texture unseen = Paint("unseen.png", WhiteDisc);
  // Loads the texture without drawing it, so the list stays the same while the driver's state may
  // have changed.
  renderer_.Textures().Get(unseen);
  Draw(still);
  EXPECT_THAT(At(400, 240), Looks(kRed));
}

TEST_P(RendererTest, ABrokenPictureIsReportedOnceAndLeftOut) {
  const Texture broken{folder_ / "broken.png", 64, 64};
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Draw reads it.
  std::ofstream(broken.file) << "not a picture";
  const DrawList list{Fill(kDesignArea, kRed), Show(broken, kDesignArea)};
  testing::internal::CaptureStderr();
  Draw(list);
  const std::string first = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  Draw(list);
  // The picture is still in the list, but its failure must be remembered and not reported in every
  // frame.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(first, testing::HasSubstr("broken.png"));
  EXPECT_THAT(At(400, 240), Looks(kRed));
}

TEST_P(RendererTest, TexturesLeaveOldestFirstButNeverDuringTheirFrame) {
  constexpr std::size_t kBytes = 64 * 64 * 4;
  const std::array textures{Paint("0.png", WhiteDisc), Paint("1.png", WhiteDisc), Paint("2.png", WhiteDisc)};
  TextureCache cache(Driver(), 2 * kBytes);
  // When 2 arrives there is room for two. 1 was used longest ago and goes; 0 was used again after
  // it and stays.
  for (const int next : {0, 1, 0, 2}) {
    cache.BeginFrame({Show(textures[next], kDesignArea)});
  }
  EXPECT_EQ(cache.Bytes(), 2 * kBytes);

  // With its file gone, 0 can come from the cache only, which proves that it was the one kept.
  std::filesystem::remove(textures[0].file);
  cache.BeginFrame(
      {Show(textures[1], kDesignArea), Show(textures[0], kDesignArea), Show(textures[2], kDesignArea)});
  for (const Texture& texture : textures) EXPECT_NE(cache.Get(texture), nullptr);
  // The frame needs all three, so the cache goes over its limit of two rather than drop one in
  // use.
  EXPECT_EQ(cache.Bytes(), 3 * kBytes);
}

// The second number in statm is the count of resident pages, on Linux. Times the page size and
// divided by 2^20, that gives mebibytes.
double ResidentMebibytes() {
  double size = 0;
  double pages = 0;
  std::ifstream("/proc/self/statm") >> size >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST_P(RendererTest, GivesBackTheMemoryLetGoOnceAScreenHasAllItDraws) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  constexpr int kSide = 1024;
  std::vector<Texture> textures;
  for (const char* name : {"a.png", "b.png"}) {
    Picture(kSide, kSide).Save(folder_ / name);
    textures.push_back({folder_ / name, kSide, kSide});
  }
  // Room for exactly one of the pictures, 1024 * 1024 * 4 bytes, so the second pushes the first
  // out.
  TextureCache cache(Driver(), std::size_t{4} * kSide * kSide);
  cache.BeginFrame({Show(textures[0], kDesignArea)});
  // What the last screen freed lies between blocks still held, where freeing alone leaves it resident. Those
  // are never touched, so only the freed ones count.
  constexpr int kDeadMebibytes = 40;
  std::vector<std::unique_ptr<char[]>> dead;
  std::vector<std::unique_ptr<char[]>> held;
  for (int block = 0; block < kDeadMebibytes * 10; ++block) {
    dead.emplace_back(new char[100 << 10]);
    // Writing to the block makes its pages resident; 400 blocks of 100 KiB come to about 39 MiB.
    std::memset(dead.back().get(), 1, 100 << 10);
    held.emplace_back(new char[100 << 10]);
  }
  dead.clear();
  // Measured after the blocks are freed, so a later drop is memory handed back to the system and
  // not just freed.
  const double freed = ResidentMebibytes();

  cache.BeginFrame({Show(textures[1], kDesignArea)});
  EXPECT_GT(ResidentMebibytes(), freed - 8) << "not while the screen is still loading";
  // Nothing new has to be loaded for this second frame, which marks the screen as complete. At
  // least 20 MiB must be gone after it.
  cache.BeginFrame({Show(textures[1], kDesignArea)});
  EXPECT_LT(ResidentMebibytes(), freed - kDeadMebibytes / 2);
}

// Runs every RendererTest once with each driver and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Drivers, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST(Camera, SavesTheFrameOrThrows) {
  const playtest::TempFolder folder;
  Font font(local::FontFile());
  Camera camera(font);
  camera.Save({Fill({0, 0, 800, 240}, kRed)}, folder / "shot.png");
  // The image is 1280 by 768, so 1.6 pixels a point: the lower 240 points become the lower 384
  // rows.
  EXPECT_THAT(Extent(Picture(folder / "shot.png"), kRed), testing::FieldsAre(0, 384, 1280, 384));
  // Nothing has made the folder `absent`, so the file cannot be written.
  EXPECT_THROW(camera.Save({}, folder / "absent/shot.png"), std::runtime_error);
}

TEST(Font, MeasuresAndMarksWhatItLacks) {
  Font font(local::FontFile());
  // An advance is a share of the font size: 1 is a full square, and times 20 it gives pixels at
  // size 20.
  EXPECT_FLOAT_EQ(font.Advance(U'隼'), 1);
  EXPECT_LT(font.Advance(U'i'), font.Advance(U'W'));
  EXPECT_TRUE(font.Rasterise(U' ', 20).coverage.empty());

  const GlyphImage mark = font.Rasterise(U'\U0001F600', 20);
  // The mark for a missing character is hollow at the corner and has full ink in column 2 at half
  // its height.
  EXPECT_EQ(mark.At(0, 0), 0);
  EXPECT_EQ(mark.At(2, mark.height / 2), 255);
  EXPECT_LE(mark.left + mark.width, font.Advance(U'\U0001F600') * 20);
  // U+FE0F is a variation selector that follows an emoji. With a width of its own it would add a
  // second mark.
  EXPECT_EQ(font.Advance(U'\uFE0F'), 0) << "one emoji is one mark";
  EXPECT_THROW(Font("absent.ttf"), std::runtime_error);
}

}  // namespace
}  // namespace sdl
