#include "engine/skeleton.h"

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
