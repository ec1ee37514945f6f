/*
 * Checks the node tree: converting points, the order of children, removal and lifetime, and which
 * changes call for a new frame. Removed nodes are kept until the outermost Dispatch returns, so a
 * running handler can still use them; several tests rest on this. The last one checks that errors
 * caught by Dispatch reach the error handler with a traceback.
 */
#include "engine/action.h"
#include "engine/sprite.h"
#include "stage_test.h"

namespace engine {
namespace {

using NodeTest = StageTest;

// The sprite is 30 square, so 0, 15 lies 15 left of its centre. Scaled by -2 that becomes 30 to
// the right, or 80, 0 in the parent, and the parent's clockwise quarter turn takes it to 100, 20.
TEST_F(NodeTest, ConvertsPointsThroughAnchorMirrorAndRotation) {
  const auto parent = scene->Add<Node>();
  parent->SetPosition({100, 100});
  parent->SetRotation(90);
  const auto child = parent->Add<Sprite>("square.png");
  child->SetPosition({50, 0});
  child->SetScale({-2, 1});

  EXPECT_THAT(child->ToScreen({0, 15}), IsAt(100, 20));
  EXPECT_THAT(child->ToLocal({100, 20}), IsAt(0, 15));
  EXPECT_EQ(child->BoxInParent(), (Rect{20, -15, 60, 30}));
  EXPECT_TRUE(child->ContainsScreenPoint({100, 50}));
  // A scale of 0 cannot be inverted; the node must then contain no point at all.
  child->SetScale(0);
  EXPECT_FALSE(child->ContainsScreenPoint({100, 50}));
}

// Tag 1 moves up to z 1 and takes its place between 0 and 2, by when it was added and not by when
// its z changed.
TEST_F(NodeTest, OrdersChildrenByZThenAsAdded) {
  for (int tag = 0; const int z : {1, 0, 1, -1}) scene->AddChild(Make<Node>(), z)->SetTag(tag++);
  scene->ChildByTag(1)->SetZOrder(1);
  std::vector<int> tags;
  for (const Ref<Node>& child : scene->Children()) tags.push_back(child->Tag());
  EXPECT_THAT(tags, ElementsAre(3, 0, 1, 2));
}

// The end of the inner Dispatch must not free the nodes, since the outer handler still uses them.
// Removing the child once more does not run its hook again. Afterwards the count is back where it
// was, and using the stale handle throws instead of touching freed memory.
TEST_F(NodeTest, ARemovedNodeLivesUntilTheOutermostEventEnds) {
  const int before = Node::Alive();
  const auto screen = scene->Add<Node>();
  const auto child = screen->Add<Node>();
  child->OnRemoved(Note("removed"));
  stage.Dispatch([&] {
    stage.Dispatch([&] { screen->RemoveFromParent(); });
    EXPECT_FALSE(child->InScene());
    child->RemoveFromParent();
  });
  EXPECT_THAT(events, ElementsAre("removed"));
  EXPECT_EQ(Node::Alive(), before);
  EXPECT_THROW(child->SetTag(1), Error);
}

// The first hook removes a sibling that is itself due for removal, which must still report just
// once. The node added meanwhile is not swept away with the old ones.
TEST_F(NodeTest, HooksMayChangeTheChildrenThatAreBeingRemoved) {
  const auto first = scene->Add<Node>();
  const auto second = scene->Add<Node>();
  first->OnRemoved([&] {
    second->RemoveFromParent();
    scene->Add<Node>()->SetTag(7);
  });
  second->OnRemoved(Note("second"));
  scene->RemoveAllChildren();
  EXPECT_THAT(events, ElementsAre("second"));
  ASSERT_EQ(scene->Children().size(), 1U);
  EXPECT_TRUE(scene->ChildByTag(7));
  // Adding an ancestor as a child would close a loop in the tree, so it is refused.
  EXPECT_THROW(scene->ChildByTag(7)->AddChild(scene), Error);
}

TEST_F(NodeTest, OnlyAChangeThatIsSeenNeedsAFrame) {
  const auto group = scene->Add<Node>();
  const auto sprite = group->Add<Sprite>("square.png");
  // The draw settles all earlier changes, so NeedsDraw answers for this change alone.
  const auto redraws = [&](const auto& change) {
    stage.Draw();
    change();
    return stage.NeedsDraw();
  };
  EXPECT_TRUE(redraws([&] { sprite->SetPosition({1, 2}); }));
  EXPECT_FALSE(redraws([&] { sprite->SetPosition({1, 2}); }));
  EXPECT_FALSE(redraws([&] { sprite->SetImage("square.png"); }));
  EXPECT_TRUE(redraws([&] { group->SetVisible(false); }));
  // The image does change here, but its hidden parent keeps that from being seen. Showing the
  // group again asks for the frame.
  EXPECT_FALSE(redraws([&] { sprite->SetImage("limb.png"); }));
  EXPECT_TRUE(redraws([&] { group->SetVisible(true); }));
  EXPECT_TRUE(redraws([&] { sprite->RemoveFromParent(); }));
}

// A dim holds what only loops on its own; a node updated each frame may be waited for, as a battle effect is.
TEST_F(NodeTest, ANodeUpdatedEachFrameGoesOnUnderADim) {
  const auto effect = scene->Add<Sprite>("square.png");
  effect->RunAction(RepeatForever(MoveBy(1, {100, 0})));
  float updated = 0;
  effect->SetUpdate([&updated](float seconds) { updated += seconds; });
  const auto dim = scene->Add<Layer>();
  dim->SetBlocking(true);
  dim->SetColor({0, 0, 0, 128});
  stage.Draw();
  Wait(0.5F);
  EXPECT_NEAR(updated, 0.5F, 1e-4);
  EXPECT_NEAR(effect->Position().x, 50, 1e-3);
  EXPECT_EQ(stage.IdleSeconds(), 0);

  // Without its update function the node merely loops, so from now on the dim holds it like any
  // other.
  effect->SetUpdate({});
  stage.Draw();
  const float held = effect->Position().x;
  Wait(0.5F);
  EXPECT_EQ(effect->Position().x, held) << "only looping now";
  EXPECT_NEAR(updated, 0.5F, 1e-4);
}

TEST_F(NodeTest, TheTracebackNamesWhereAnyExceptionWasThrown) {
  std::string traceback;
  stage.SetErrorHandler([&](std::string_view, std::string_view text) { traceback = text; });
  // This must stay directly above the throwing statement, because the expected line is counted
  // from here.
  const int line = __LINE__ + 1;
  // An int carries no message and no standard base class, so the place must be recorded at the
  // throw itself.
  stage.Dispatch([] { throw 1; });
  EXPECT_THAT(traceback, HasSubstr("node_test.cpp:" + std::to_string(line)));
  // This exception is thrown inside the standard library. The name expected is that of a libstdc++
  // helper, so the check depends on that library.
  stage.Dispatch([] { static_cast<void>(std::stoi("none")); });
  EXPECT_THAT(traceback, HasSubstr("__throw_invalid_argument"));
}

}  // namespace

}  // namespace engine
