/*
 * Checks the shared widgets, namely the colour label, scrolling captions and icons with a
 * fallback, and the move of a saved password out of the ordinary settings. Each test starts a Game
 * first, as the widgets and settings rely on what it sets up.
 */
#include "core/widgets.h"

#include "core/color_label.h"
#include "core/globals.h"
#include "core/settings.h"
#include "native/seam.h"
#include "support/game.h"

namespace game {
namespace {

using engine::Make;

// After the first text the pen is at the start of a line, at 60, which is the height of 90 less
// one line of 30. The second text goes on from there, its two characters adding 30 / 3.5 + 20,
// about 28.57.
TEST(Widgets, TheColorLabelsPenWrapsAndGoesOnAcrossTexts) {
  const test::Game game;
  const auto label = Make<ColorLabel>(engine::Size{100, 90}, 30.0F);
  label->addString("青é\xF0\x9F\x90\x92", {});
  EXPECT_EQ(label->Pen(), (Vec2{0, 60}));
  label->addString("[a", {});
  EXPECT_FLOAT_EQ(label->Pen().x, 30 / 3.5F + 20);
}

// A label that fits comes back as the same node, without a wrapper. The positions of the scrolling
// one are compared within 1, since frames need not fall exactly on the seconds waited.
TEST(Widgets, OnlyALabelThatIsTooWideScrolls) {
  test::Game game;
  const auto label = Make<Label>("一二三四五六七八九十", 20.0F);
  EXPECT_EQ(CreateScrollNode(label, {}, {190, 30}), label);
  g_GameLayer->AddChild(CreateScrollNode(label, {}, {100, 30}));
  game.Do("hold on\nwait 2");
  EXPECT_NEAR(label->Position().x, 40, 1);
  game.Do("wait 5");
  EXPECT_NEAR(label->Position().x, 90, 1);
}

TEST(Widgets, WhatIsMissingShowsTheDefaultIcon) {
  const test::Game game;
  EXPECT_EQ(CreateSpriteIcon("nothing.png")->Image(), "default.png");
  EXPECT_EQ(CreateEquipSprite("404", {}, *g_GameLayer).icon->Image(), "default.png");
}

// Loading falls back on the ordinary settings; the wipe is checked after saving, when the
// credential store holds the value. The order matters: saving writes what loading put into
// gTempPassword.
TEST(Settings, ACredentialLeftInTheOrdinarySettingsIsReadAndThenWiped) {
  const test::Game game;
  native::Settings().Set(kUserDataPassword, "old secret");
  SysLoadAccountPassword();
  EXPECT_EQ(gTempPassword, "old secret");
  SysSaveAccountPassword();
  EXPECT_EQ(native::Settings().Get(kUserDataPassword), "");
  EXPECT_EQ(LoadCredential(kUserDataPassword), "old secret");
}

}  // namespace
}  // namespace game
