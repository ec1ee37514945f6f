#include "engine/skeleton.h"

#include <cmath>

#include "engine/timing.h"
#include "stage_test.h"

namespace engine {
namespace {

class SkeletonTest : public StageTest {
 protected:
  Handle<Skeleton> doll = scene->Add<Skeleton>("doll");
};

TEST_F(SkeletonTest, PosesTheBonesOfItsRigAndDrawsThemByZ) {
  EXPECT_EQ(doll->Height(), 200);
  doll->Play("attack");
  Wait(0.5F);
  const auto quads = Drawn<DrawQuad>();
  ASSERT_EQ(quads.size(), 2U);
  EXPECT_THAT(quads[0].corners[0], IsAt(140, 20));
  EXPECT_THAT(quads[0].corners[3], IsAt(220, 20));  // the arm has swung from upright to the right
  EXPECT_THAT(quads[1].corners[0], IsAt(70, -10));
}

TEST_F(SkeletonTest, ReportsTheFirstPassOnceAndGoesOn) {
  doll->SetSpeed(2);
  doll->Play("attack", Note("replaced"));
  doll->Play("attack", [&] { events.push_back(doll->Animation()); });
  EXPECT_FALSE(doll->Play("fly", Note("absent")));
  Wait(0.5F);
  doll->Play("stand", Note("loop"));
  Wait(3);
  EXPECT_THAT(events, ElementsAre("stand", "loop"));
}

TEST_F(SkeletonTest, AnAttackTakesEveryFrameALoopFewerAndAHiddenOneNone) {
  doll->Play("attack");
  EXPECT_EQ(stage.IdleSeconds(), 0);
  doll->Play("stand", Note("first pass"));
  EXPECT_EQ(stage.IdleSeconds(), 0);
  doll->Play("stand");
  EXPECT_FLOAT_EQ(stage.IdleSeconds(), kAmbientFrameSeconds);
  doll->SetVisible(false);
  stage.Draw();
  Wait(0.1F);
  EXPECT_GT(stage.IdleSeconds(), 0);
  EXPECT_FALSE(stage.NeedsDraw());
}

// At 60 frames a second. The doll is drawn at twice the size of its rig.
TEST_F(SkeletonTest, ASlowLoopShowsANewPoseOnlyOnceItHasMovedEnoughToSee) {
  const struct {
    const char* animation;
    float scale;
    int poses;
  } cases[] = {
      {"breathe", 1, 10},                   // two points a second: the longest wait between poses
      {"breathe", 4, 30},                   // eight: a quarter of a point in every second frame
      {"run", 1, 60},     {"hide", 1, 10},  // runs as fast, but unseen
      {"blink", 1, 10},
  };
  for (const auto& [animation, scale, poses] : cases) {
    const Handle<Skeleton> figure = scene->Add<Skeleton>("doll");
    figure->SetScale(scale);
    figure->Play(animation);
    stage.Draw();
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
      stage.Update(1.F / 60);
      if (stage.NeedsDraw()) ++shown;
      stage.Draw();
    }
    EXPECT_NEAR(shown, poses, 1) << animation << " at " << scale;
    EXPECT_FLOAT_EQ(stage.IdleSeconds(), kAmbientFrameSeconds) << animation;
    figure->RemoveFromParent();
  }
}

TEST_F(SkeletonTest, APictureThatChangesInASlowLoopShowsAtOnce) {
  doll->Play("blink");
  Wait(1.09F);
  const auto quads = Drawn<DrawQuad>();
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].pixels.width, 60);  // the square, in the frame after 1.05 seconds
}

// The attack ends where the body has gone 100 to the right; what follows it blends in from there, from its
// own start, and never goes beyond either end. The body's left edge is drawn at twice its x, less 30.
TEST_F(SkeletonTest, WhatFollowsAnAttackStartsFromItsOwnStartAndBlendsInFromWhereTheAttackLeftOff) {
  const struct {
    const char* next;  // played when the attack ends; otherwise it goes on to what its rig names
    float farthest;    // the next animation's own reach, to the right
  } cases[] = {{nullptr, 0}, {"run", 20}, {"breathe", 0}};
  doll->RemoveFromParent();
  for (const auto& [next, farthest] : cases) {
    const std::string name = next != nullptr ? next : "stand";
    const Handle<Skeleton> figure = scene->Add<Skeleton>("doll");
    figure->Play("attack", [&figure, next] {
      if (next != nullptr) figure->Play(next);
    });
    std::vector<float> lefts;
    for (int frame = 0; frame < 80; ++frame) {
      stage.Update(1.F / 60);
      const auto quads = Drawn<DrawQuad>();
      // What is thrown off the screen is not drawn at all.
      lefts.push_back(quads.size() == 2 ? quads[1].corners[0].x : NAN);
    }
    EXPECT_EQ(figure->Animation(), name);
    EXPECT_NEAR(lefts[58], 2 * 100 * 59.F / 60 - 30, 0.01F) << name << ": the attack's last frame";
    EXPECT_NEAR(lefts[59], 170, 0.01F) << name << ": the first of the next, wholly where the attack left off";
    for (std::size_t frame = 0; frame < lefts.size(); ++frame) {
      EXPECT_THAT(lefts[frame], testing::AllOf(testing::Ge(-30.01F), testing::Le(170.01F))) << name << frame;
    }
    EXPECT_THAT(lefts.back(), testing::AllOf(testing::Ge(-30.01F), testing::Le(2 * farthest - 29.99F)))
        << name;
    figure->RemoveFromParent();
  }
}

TEST_F(SkeletonTest, AFaultNamesItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<bone name='hat' picture='hat.png'/>", "unknown picture"},
      {"<bone name='body' parent='arm'/>", "an earlier bone"},
      {"<animation name='a' then='b'/>", "unknown animation"},
      {"<animation name='a'><track target='leg' property='x' keys='0:0'/></animation>", "unknown bone"},
      {"<animation name='a'><track target='arm' property='x' keys='0:0:fast'/></animation>", "unknown ease"},
  };
  for (int number = 1; const auto& [element, complaint] : cases) {
    const std::string name = "bad" + std::to_string(number++);
    Write("skeletons/" + name + ".xml", "<skeleton rig='doll'>\n" + element + "\n</skeleton>");
    EXPECT_THAT(ErrorOf([&] { Make<Skeleton>(name); }),
                testing::AllOf(HasSubstr(name + ".xml:2"), HasSubstr(complaint)));
  }
  Write("skeletons/loop.xml", "<skeleton rig='loop'/>");
  EXPECT_THAT(ErrorOf([] { Make<Skeleton>("loop"); }), HasSubstr("builds on itself"));
}

}  // namespace

}  // namespace engine
