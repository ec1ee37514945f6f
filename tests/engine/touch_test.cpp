/*
 * Checks who receives a touch when buttons, listeners, layers and lists overlap, and how a list
 * turns a finger's path into a tap, a drag or a flick. The helpers add nodes whose handlers note a
 * name or a row number in `events`, so each test compares that list after its touches. Screen y
 * grows upwards: in the usual table of 200 with rows of 50, row 0 lies at 150 to 200 and row 3 at
 * 0 to 50.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "stage_test.h"

namespace engine {
namespace {

constexpr Vec2 kSpot{50, 50};

class TouchTest : public StageTest {
 protected:
  Handle<Button> AddButton(Node& parent, const std::string& name, Vec2 centre = kSpot) {
    const auto button = parent.Add<Button>();
    button->SetContentSize({60, 60});
    button->SetPosition(centre);
    button->SetHandler(name, Note(name));
    return button;
  }

  // Lower numbers hear a touch earlier: a listener at -1 gets it before the buttons do, one at 0
  // only if no button above has swallowed it.
  Handle<Layer> AddListener(const std::string& name, int priority) {
    const auto layer = scene->Add<Layer>();
    layer->SetTouchListener({.ended = Note(name), .priority = priority});
    return layer;
  }

  // 100 wide and 200 high, with rows of 50.
  Handle<TableView> AddTable() {
    // The callbacks read `rows` and `on_tap` when they are called, so a test may change either
    // after the table is made. A new row count takes effect with Reload.
    return scene->Add<TableView>(Size{100, 200}, Direction::kVertical,
                                 TableSource{
                                     .cell_size = {100, 50},
                                     .count = [this] { return rows; },
                                     .build = [this](Node&, int) { ++cells_built; },
                                     .tap = [this](Node& cell, int index, Vec2) { on_tap(cell, index); },
                                 });
  }

  int rows = 10000;
  int cells_built = 0;
  std::function<void(Node&, int)> on_tap = [this](Node&, int index) {
    events.push_back(std::to_string(index));
  };
};

TEST_F(TouchTest, TheTopmostButtonSwallowsAllButLowerPriorities) {
  AddListener("early", -1);
  AddListener("beneath", 0);
  AddButton(*scene, "under");
  const auto over = AddButton(*scene, "over");
  // This one and the hidden one lie above "over", being added later, yet both must be passed over.
  AddButton(*scene, "disabled")->SetEnabled(false);
  AddButton(*scene, "hidden")->SetVisible(false);
  EXPECT_EQ(stage.TouchTarget(kSpot).Get(), over.Get());
  Tap(kSpot);
  EXPECT_THAT(events, ElementsAre("early", "over"));
}

TEST_F(TouchTest, ABlockingLayerCutsOffEveryPriorityUnderIt) {
  AddListener("early", -100);
  AddButton(*scene, "under");
  const auto layer = AddListener("layer", 5);
  layer->SetBlocking(true);
  Tap(kSpot);
  EXPECT_THAT(events, ElementsAre("layer"));
  EXPECT_EQ(stage.TouchTarget(kSpot).Get(), layer.Get());
}

TEST_F(TouchTest, AButtonDoesNotClickOnceItsPressIsSpoilt) {
  const std::function<void(Button&)> spoilers[] = {
      [](Button& button) { button.SetEnabled(false); },
      [](Button& button) { button.SetVisible(false); },
      [](Button& button) { button.RemoveFromParent(); },
      [](Button& button) { button.SetPosition({300, 300}); },
      [this](Button&) { stage.CancelPresses(); },
  };
  for (const auto& spoil : spoilers) {
    const auto button = AddButton(*scene, "click");
    stage.TouchBegan(kSpot);
    // Comes between press and lift, so that the button has accepted the touch and then has to give
    // up its click. Moving it to 300, 300 leaves the finger outside it.
    spoil(*button);
    stage.TouchEnded(kSpot);
    scene->RemoveAllChildren();
  }
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(TouchTest, AButtonMayCloseItsOwnScreen) {
  const auto button = AddButton(*scene->Add<Layer>(), "");
  button->SetTag(4);
  button->SetHandler("Close", [&](int tag) {
    // The button goes, and then its handler is replaced, while that very handler is running. The
    // captures and the tag must still hold for the line after, and the handle turns false only
    // later.
    scene->RemoveAllChildren();
    button->SetHandler("", {});
    events.push_back(std::to_string(tag));
  });
  Tap(kSpot);
  EXPECT_THAT(events, ElementsAre("4"));
  EXPECT_FALSE(button);
}

TEST_F(TouchTest, AButtonInACellTakesTheTapButNotTheDrag) {
  const auto table = AddTable();
  // Centred on the lower edge of row 3, the button reaches from -30 to 30, half of it below the
  // view. The tap at 160 is on row 0, and the drag of 15 lifts row 3 from 0 to 15 without a click.
  AddButton(*table->CellAt(3), "button", {50, 0});
  Tap({50, 10});
  Tap({50, -10});  // on the button, but outside the view
  Tap({50, 160});
  Drag({50, 10}, {50, 25}, 0.5F);
  EXPECT_THAT(events, ElementsAre("button", "0"));
  EXPECT_NEAR(table->CellAt(3)->ScreenBox().y, 15, 0.1);
}

TEST_F(TouchTest, ADragAcrossAListNeitherScrollsNorTaps) {
  AddButton(*scene, "beneath");
  AddListener("early", -1);
  const auto table = AddTable();
  const Vec2 offset = table->Offset();
  // Goes 25 sideways and 15 up, so it counts as across the list. The button beneath gets nothing
  // either.
  Drag(kSpot, {75, 65});
  Wait(1);
  EXPECT_EQ(table->Offset(), offset);
  EXPECT_THAT(events, ElementsAre("early"));
}

TEST_F(TouchTest, AListThatMovesUnderAStillFingerIsTappedAndNotDragged) {
  const auto table = AddTable();
  stage.TouchBegan({50, 175});
  // Row 0 now spans 170 to 220 and is still under the finger. Measured against the table the
  // finger has moved by 20, but on the screen not at all.
  table->SetPosition({0, 20});
  stage.TouchMoved({50, 175});
  stage.TouchEnded({50, 175});
  EXPECT_THAT(events, ElementsAre("0"));
}

TEST_F(TouchTest, AListCoastsAfterAFlickAndSpringsBackFromItsEnd) {
  const auto table = AddTable();
  const Vec2 start = table->Offset();
  // The drag covers less than a row and lifts without a rest, so only coasting can bring row 2 to
  // the top.
  Drag({50, 150}, {50, 190});
  Wait(3);
  EXPECT_GE(table->FirstCell(), 2);
  EXPECT_GT(stage.IdleSeconds(), 0);

  table->ScrollToStart();
  Drag({50, 150}, {50, 50});
  // Pulled 100 beyond its start, the list gives way by about 40 and then springs back.
  EXPECT_NEAR(table->Offset().y, start.y - 40, 1);
  Wait(1.5F);
  EXPECT_EQ(table->Offset(), start);

  table->SetBounce(false);
  Drag({50, 150}, {50, 50});
  EXPECT_EQ(table->Offset(), start);
}

TEST_F(TouchTest, PagingAndTheWheelComeToRestOnAWholeCell) {
  const auto table = AddTable();
  table->SetPaging(true);
  table->OnFirstCellChanged([this](int index) { events.push_back(std::to_string(index)); });
  // Covers 35 of a row's 50, more than half, so the list settles on row 1. The rest before the
  // lift keeps a flick out of it.
  Drag({50, 50}, {50, 85}, 0.5F);
  Wait(1.5F);
  stage.Wheel(kSpot, -1);
  Wait(1.5F);
  EXPECT_THAT(events, ElementsAre("1", "2"));
  EXPECT_EQ(table->CellAt(2)->ScreenBox().y, 150);
}

TEST_F(TouchTest, ATableThatCanRefillReusesItsCells) {
  const auto number = [](Node& cell, int index) { cell.Children().front()->SetTag(index); };
  const auto build = [&](Node& cell, int index) {
    ++cells_built;
    cell.Add<Node>();
    number(cell, index);
  };
  const auto table = scene->Add<TableView>(
      Size{100, 175}, Direction::kVertical,
      TableSource{.cell_size = {100, 50}, .count = [] { return 100; }, .build = build, .refill = number});
  // Moves by 2000 in all, which puts row 40 at the top. A view of 175 touches at most five rows of
  // 50 at a time, so five cells are enough for the whole way.
  for (int step = 0; step < 200; ++step) table->SetOffset(table->Offset() + Vec2{0, 10});
  EXPECT_EQ(cells_built, 5);
  EXPECT_EQ(table->CellAt(40)->ScreenBox().y, 125);
  for (int index = 40; index < 44; ++index) EXPECT_TRUE(table->CellAt(index)->ChildByTag(index)) << index;
}

TEST_F(TouchTest, ATableBuildsOnlyWhatIsInViewAndMayReloadFromATap) {
  const auto table = AddTable();
  table->ScrollToCell(5000);
  // Four rows at the start and four around row 5000; those between are never built.
  EXPECT_EQ(cells_built, 8);
  EXPECT_FALSE(table->CellAt(0));

  rows = 20000;
  table->Reload();
  EXPECT_EQ(table->FirstCell(), 5000);

  on_tap = [&](Node& cell, int) {
    // Two rows fill only half of the view, so the list must come back from row 5000 and hang row 0
    // from the top edge. The tapped cell leaves the scene while its own handler runs.
    rows = 2;
    table->Reload();
    EXPECT_FALSE(cell.InScene());
  };
  Tap(kSpot);
  EXPECT_EQ(table->Container().Children().size(), 2U);
  EXPECT_EQ(table->CellAt(0)->ScreenBox().y, 150);
}

}  // namespace

}  // namespace engine
