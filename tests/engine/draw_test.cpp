/*
 * Checks what the stage draws for labels, buttons, patches, bars and render textures, and when it
 * can do without a new frame. Tests build nodes in the scene, then read the draw commands back
 * through Drawn, filtered by kind. The later tests move time on and compare NeedsDraw and
 * IdleSeconds, which tell how soon the stage wants to draw again.
 */
#include "engine/action.h"
#include "engine/button.h"
#include "engine/layout.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/timing.h"
#include "stage_test.h"

namespace engine {
namespace {

using DrawTest = StageTest;

// A line holds four full-width characters or eight Latin letters. A comma may not begin a line, so
// it pulls the character before it down; an opening bracket may not end one. Numbers and words
// stay whole unless longer than a line. Carriage returns and tabs vanish, and each broken UTF-8
// sequence becomes one replacement mark, with the z after it kept.
TEST_F(DrawTest, LinesBreakAsAReaderExpects) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"一二三四五六", {"一二三四", "五六"}}, {"一二三四，五", {"一二三", "四，五"}},
      {"一二三（四）", {"一二三", "（四）"}}, {"获得1200金", {"获得1200", "金"}},
      {"获得了1200", {"获得了", "1200"}},     {"one two three", {"one two", "three"}},
      {"abcdefghijk", {"abcdefgh", "ijk"}},   {"a\r\n\nb\tc", {"a", "", "bc"}},
      {"a\xE4\xB8z\xFF", {"a�z�"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(DecodeUtf8(text), 4, font)) lines.push_back(EncodeUtf8(line.text));
    EXPECT_EQ(lines, expected) << text;
  }
}

// Five characters of 20 make 100. In a box 60 wide they break into three and two, and the second
// line, 40 wide, starts at 20 when aligned right. Height 0 sets no limit; with height 20 two lines
// no longer fit, so the font drops to 12, where 5 * 12 = 60 fills one line.
TEST_F(DrawTest, ALabelGrowsAlignsAndShrinksToItsBox) {
  const auto label = scene->Add<Label>("一二三四五", 20);
  EXPECT_EQ(label->ContentSize(), (Size{100, 20}));
  label->SetAnchor({0, 0});
  label->SetAlign(Align::kRight);
  label->SetBox({60, 0});
  EXPECT_FLOAT_EQ(label->ContentSize().height, 46);
  EXPECT_THAT(Drawn<DrawText>().at(1).transform.Apply({}), IsAt(20, 0));
  label->SetBox({60, 20});
  EXPECT_THAT(Drawn<DrawText>(), ElementsAre(testing::Field(&DrawText::font_size, 12)));
}

// The wider button brings the caption back to 90, five characters of 18, so shrinking must not
// overwrite the font size that was asked for.
TEST_F(DrawTest, ACaptionShrinksToItsButton) {
  const auto button = scene->Add<Button>(Button::Images{"square.png"});
  button->Title().SetText("一二三四五");
  EXPECT_LT(button->Title().ContentSize().width, 30);
  button->SetContentSize({200, 40});
  EXPECT_EQ(button->Title().ContentSize().width, 90);
}

// The picture is 60 pixels square, two to a unit, and is cut into thirds. Pixel rows count from
// the top and the scene's y from the bottom, so the first quad, at the lower left, takes row 40.
// Its 20 pixels stay 10 units wide however large the patch is.
TEST_F(DrawTest, ANinePatchKeepsItsCorners) {
  scene->Add<NinePatch>("square.png", Size{200, 100})->SetAnchor({0, 0});
  const auto quads = Drawn<DrawQuad>();
  ASSERT_EQ(quads.size(), 9U);
  EXPECT_EQ(quads[0].pixels, (Rect{0, 40, 20, 20}));
  EXPECT_THAT(quads[0].corners[2], IsAt(10, 10));
  EXPECT_THAT(quads[8].corners[0], IsAt(190, 90));
}

// A quarter of 60 pixels is 15. The digit 7 starts 7 * 20 = 140 pixels in, and the x, which the
// strip lacks, yields no quad. NaN is taken as 0 so that it cannot reach the geometry.
TEST_F(DrawTest, BarsAndDigitsCutTheirPictures) {
  const auto bar = scene->Add<ProgressBar>("square.png");
  bar->SetPosition({100, 100});
  bar->SetPercent(25);
  scene->Add<CharMapLabel>("digits.png", Size{10, 20}, '0')->SetText("x7");
  const auto quads = Drawn<DrawQuad>();
  ASSERT_EQ(quads.size(), 2U);
  EXPECT_EQ(quads[0].pixels, (Rect{0, 0, 15, 60}));
  EXPECT_EQ(quads[1].pixels, (Rect{140, 100, 20, 40}));
  bar->SetPercent(NAN);
  EXPECT_EQ(bar->Percent(), 0);
}

// Sprites are 30 wide and centred. At 200 the left edge is 185, outside the view of 100; at 110 it
// is 95, so a strip is still visible and the quad is drawn. Half of 255 is cut to 127.
TEST_F(DrawTest, WhatCannotBeSeenIsLeftOut) {
  scene->SetOpacity(0.5F);
  scene->Add<Sprite>("square.png")->SetPosition({900, 0});
  const auto view = scene->Add<ScrollView>(Size{100, 100}, Direction::kVertical);
  view->Container().Add<Sprite>("square.png")->SetPosition({200, 50});
  view->Container().Add<Sprite>("square.png")->SetPosition({110, 50});
  const auto quads = Drawn<DrawQuad>();
  ASSERT_EQ(quads.size(), 1U);
  EXPECT_THAT(quads[0].corners[0], IsAt(95, 35));
  EXPECT_EQ(quads[0].color.a, 127);
}

// The sprite keeps moving behind the backdrop, but a blocking layer that is opaque and fills the
// screen hides it, so it is neither drawn nor a reason for frames.
TEST_F(DrawTest, WhatAFullScreenHidesIsNotDrawnAndAsksForNoFrames) {
  scene->Add<Sprite>("square.png")->RunAction(MoveBy(10, {100, 0}));
  const auto screen = scene->Add<Node>();
  const auto backdrop = screen->Add<Layer>();
  backdrop->SetBlocking(true);
  backdrop->SetColor({0, 0, 0});
  EXPECT_EQ(Drawn<DrawQuad>().size(), 1U);
  Wait(0.1F);
  EXPECT_FALSE(stage.NeedsDraw());
  EXPECT_GT(stage.IdleSeconds(), 0);

  // The cover counts only while nothing shows through or past it. Half opacity lets the sprite
  // through, and a shift of 10 opens a gap at the edge.
  screen->SetOpacity(0.5F);
  EXPECT_EQ(Drawn<DrawQuad>().size(), 2U);
  screen->SetOpacity(1);
  screen->SetPosition({10, 0});
  EXPECT_EQ(Drawn<DrawQuad>().size(), 2U);
  EXPECT_EQ(stage.IdleSeconds(), 0);
}

// The endless move is held under the dim, while the single one may have something waiting for its
// end and must finish.
TEST_F(DrawTest, UnderADimWhatLoopsOnItsOwnWaitsAndWhatWasSetGoingGoesOn) {
  const auto drifting = scene->Add<Sprite>("square.png");
  drifting->RunAction(RepeatForever(MoveBy(1, {100, 0})));
  const auto sent = scene->Add<Sprite>("square.png");
  sent->RunAction(MoveBy(1, {100, 0}));
  const auto dim = scene->Add<Layer>();
  dim->SetBlocking(true);
  dim->SetColor({0, 0, 0, 128});
  stage.Draw();
  Wait(0.5F);
  // Its first frame starts it.
  const float held = drifting->Position().x;
  EXPECT_LT(held, 2);
  EXPECT_THAT(sent->Position(), IsAt(50, 0));
  Wait(0.5F);
  EXPECT_EQ(drifting->Position().x, held);
  // The single move is over and the loop is held, so the stage may rest for longer than even the
  // slow pace of ambient motion.
  EXPECT_GT(stage.IdleSeconds(), kAmbientFrameSeconds);

  dim->RemoveFromParent();
  stage.Draw();
  Wait(0.5F);
  // The loop goes on from where it was held: half a second at 100 a second brings it to about 50.
  // Frames come at the slower ambient pace, hence the tolerance of 2.
  EXPECT_NEAR(drifting->Position().x, 50, 2);
  EXPECT_FLOAT_EQ(stage.IdleSeconds(), kAmbientFrameSeconds);
}

// What loops on its own is held at any pace; a wait is not, even one as long as a frame of such motion.
TEST_F(DrawTest, ADimHoldsLoopsAtAnyPaceAndNoWait) {
  const auto quick = scene->Add<Skeleton>("doll");
  quick->SetSpeed(2);
  quick->Play("breathe");
  // This loop starts by itself through auto and sweeps from 0 to 400 in one second, so it tests a
  // layout's timeline beside the figure's animation.
  Write("glint.xml", R"(<layout><sprite name="Glint" image="square.png"/>
    <timeline name="Sweep" duration="1" auto="true" loop="true">
      <track target="Glint" property="x" keys="0:0 1:400"/>
    </timeline></layout>)");
  scene->AddChild(Layout::Load("glint"));
  const auto waiting = scene->Add<Node>();
  // The first wait ends right on the frame, so the second starts with its whole length left.
  waiting->RunAction(Sequence({Delay(0.5F), Delay(kAmbientFrameSeconds), Call(Note("waited"))}));
  const auto dim = scene->Add<Layer>();
  dim->SetBlocking(true);
  dim->SetColor({0, 0, 0, 128});
  // Where the figure's and the glint's pictures stand; the dim's quad has no texture.
  const auto corners = [this] {
    std::vector<float> all;
    for (const DrawQuad& quad : Drawn<DrawQuad>()) {
      if (quad.texture != nullptr) all.insert(all.end(), {quad.corners[0].x, quad.corners[0].y});
    }
    return all;
  };
  const auto before = corners();
  // One single step ends the first delay exactly; smaller frames could overshoot and eat into the
  // second.
  stage.Update(0.5F);
  Wait(0.5F);
  EXPECT_THAT(events, ElementsAre("waited"));
  EXPECT_EQ(corners(), before);

  dim->RemoveFromParent();
  stage.Draw();
  // A quarter of a second leaves the sweep partway. After a whole one it would be back where it
  // began and look as if it were still held.
  Wait(0.25F);
  EXPECT_NE(corners(), before);
}

// The label dies with its statement, so the texture must keep the text itself. Centred on 250,
// 120, it has its lower left corner at 200, 100. The label is stamped around that corner, 60 wide
// and 10 high, so its text starts at 170, 95 and the clip cuts off what lies outside.
TEST_F(DrawTest, ARenderTextureOutlivesWhatWasStamped) {
  const auto texture = scene->Add<RenderTexture>(Size{100, 40});
  texture->SetPosition({250, 120});
  texture->Stamp(*Make<Label>("一二三四五六", 10));
  const auto texts = Drawn<DrawText>();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(EncodeUtf8(texts[0].text), "一二三四五六");
  EXPECT_THAT(texts[0].transform.Apply({}), IsAt(170, 95));
  EXPECT_EQ(Drawn<PushClip>().at(0).rect, (Rect{200, 100, 100, 40}));
}

}  // namespace

}  // namespace engine
