/*
 * Drags heroes between the strip of heads, the numbered places and the area outside, and checks
 * which request each gesture leads to. Goods are put in directly, the formation screen is opened
 * over them, and server answers are given by hand. Until an answer comes the heroes keep their
 * places in the goods, so several drags in one test can start from the same place. The current
 * hero is a global that outlives the screen.
 */
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "engine/scroll_view.h"
#include "heroes/hero_strip.h"
#include "support/game.h"

namespace game {
namespace {

using engine::Vec2;
using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A hero item that has a figure to show, unlike 999 in the test of a hero without one.
constexpr int kStarter = 115;

class Formation : public testing::Test {
 protected:
  Formation() { game.OpenHeldMainPage(); }

  // Heroes "1", "2" and so on, at these places.
  void Open(const std::vector<int>& places, int item = kStarter) {
    // IDs follow the order of the list and place 0 means not in the formation: {1, 0} makes hero
    // "1" on place 1 and hero "2" waiting. The screen is cleared first, as a test may open it more
    // than once.
    BagList bag;
    for (const int place : places) {
      bag.push_back({.ID = std::to_string(bag.size() + 1),
                     .ItemType = item,
                     .Position = UnitKind::kHero,
                     .Used = std::to_string(place)});
    }
    ParseBagJson(bag);
    SysClearScreen();
    UISysFormationShow();
    game.Sent();
  }

  static Vec2 Place(int place) {
    return Game::Node(Numbered("UIFormationRole{}Layer", place))->ScreenBox().Centre();
  }
  // Centres of cells 80 wide, so index 0 is at 40 and index 2 at 200. It is a point in the layer
  // and takes no account of how far the strip has been scrolled.
  static Vec2 Cell(int index) {
    return Game::Node("UIFormationHeadIconLayer")->ToScreen({40 + 80 * static_cast<float>(index), 40});
  }
  static Handle<Node> Holder(int place) { return Game::Node(Numbered("UIFormationRole{}Node", place)); }
  // Needs a figure on that place, since the child with tag 1 is used unchecked.
  static bool FigureSeen(int place) { return Holder(place)->ChildByTag(1)->Visible(); }

  std::vector<std::string> Drag(Vec2 from, Vec2 to) {
    // With no answer to end a request, the loading cover is taken down by hand so that it cannot
    // block the next gesture.
    game.Driver().Drag(from, to);
    NetLoadingHide();
    return game.Sent();
  }

  Game game;
};

TEST_F(Formation, ADropAsksForThePlaceUnderIt) {
  Open({1, 0});
  // A drop on the hero's own place asks for nothing.
  EXPECT_THAT(Drag(Place(1), Place(1) + Vec2{10, 30}), IsEmpty());
  // Just above the edge: at height 61 the hero returns to his place, while at 60 below he is taken
  // out, which is a request for place 0.
  EXPECT_THAT(Drag(Place(1), {300, 61}), IsEmpty());
  EXPECT_TRUE(FigureSeen(1));
  // Place 2 is empty, so there is nobody to lift.
  EXPECT_THAT(Drag(Place(2), Place(3)), IsEmpty());
  EXPECT_THAT(Drag(Cell(1), Place(2)), ElementsAre(R"(CSysNetEmbattle("2",2))"));
  EXPECT_THAT(Drag(Place(1), Place(3)), ElementsAre(R"(CSysNetEmbattle("1",3))"));
  EXPECT_THAT(Drag(Place(1), {300, 60}), ElementsAre(R"(CSysNetEmbattle("1",0))"));
  // Whether a drop was taken or not, no carried figure may be left on the touch layer.
  EXPECT_THAT(Game::Node("UIFormationTouchLayer")->Children(), IsEmpty());
}

TEST_F(Formation, AHeroWithoutAFigureCanStillBeTakenOut) {
  constexpr int kUnknownItem = 999;
  Open({1}, kUnknownItem);
  // The empty-looking place can still be grabbed, otherwise such a hero would be stuck in the
  // formation.
  EXPECT_THAT(Drag(Place(1), {300, 30}), ElementsAre(R"(CSysNetEmbattle("1",0))"));
}

TEST_F(Formation, ARefusalShowsTheFigureAgain) {
  Open({1});
  Drag(Place(1), Place(3));
  // The figure stays hidden while the request is open, and the refusal has to bring it back.
  EXPECT_FALSE(FigureSeen(1));
  game.Do("call NetResponseEmbattleCallBack [0]");
  EXPECT_TRUE(FigureSeen(1));
}

TEST_F(Formation, ScrollingTheStripDragsNobodyThenOrLater) {
  Open(std::vector(30, 0));
  // Thirty heads make the strip long enough to scroll. The drag runs along it, and the head first
  // touched must not be remembered for the next drag either.
  EXPECT_THAT(Drag(Cell(5), Cell(1)), IsEmpty());
  EXPECT_THAT(Drag({400, 415}, Place(1)), IsEmpty());
}

TEST_F(Formation, TheStripStaysBehindOnceAHeroIsLiftedFromIt) {
  Open(std::vector(30, 0));
  // Index 8 is hero "9", as IDs start at 1.
  EXPECT_THAT(Drag(Cell(8), Place(1)), ElementsAre(R"(CSysNetEmbattle("9",1))"));
  game.Do("wait 2");
  const auto strip = Game::Node("UIFormationHeadIconLayer")->Children().front();
  // The offset is negative when scrolled. The strip may have moved a little before the lift, but
  // less than the finger's whole way across.
  EXPECT_LT(-dynamic_cast<engine::ScrollView&>(*strip).Offset().x, Cell(8).x - Place(1).x);
}

TEST_F(Formation, ThePanelShowsTheActiveFormationUntilTheAnswer) {
  game.Do("stub CSysGetMySelfBattleArrayID 0");
  Open({1});
  EXPECT_THAT(Holder(1)->Children(), SizeIs(1));
  // Choosing sends nothing, and the last choice counts. Until the answer, the panel goes back to
  // the active formation, here none.
  game.Do("tap UIFormationViewClick1\ntap UIFormationViewClick3\ntap UIFormationUseClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetBattleArray(3)"));
  EXPECT_FALSE(Game::Node("UIFormationViewBtn1").As<Button>()->Selected());
  EXPECT_FALSE(Game::Node("UIFormationViewImgc1")->Visible());

  // The answer carries just a success, so the active formation must be stubbed before it.
  game.Do("stub CSysGetMySelfBattleArrayID 3\ncall UISetFormationCallBack [1]");
  EXPECT_EQ(Game::Text("UIFormationInformation3TTF"), "普防:+10");
  EXPECT_THAT(Game::Images("UIFormationViewImgc1"), ElementsAre("Formation/zhen3.png"));
  // The occupied place gains a second child beside the figure; the empty place 2 gains nothing.
  EXPECT_THAT(Holder(1)->Children(), SizeIs(2));
  EXPECT_THAT(Holder(2)->Children(), IsEmpty());
}

TEST_F(Formation, ALockedFormationCannotBeChosen) {
  Open({1});
  // The lock's tag is the number of the formation it bars, so tapping 5 leaves 2 chosen.
  Game::Node("UIFormationViewLayer")->Add<Sprite>("lock.png")->SetTag(5);
  game.Do("tap UIFormationViewClick2\ntap UIFormationViewClick5\ntap UIFormationUseClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetBattleArray(2)"));
}

TEST_F(Formation, AnswersMayComeAfterItClosed) {
  Open({1});
  SysClearScreen();
  // The refusal is told in a message even though the screen is gone.
  game.Do(R"(call NetResponseEmbattleCallBack [1]
call NetResponseEmbattleCallBack [0]
call UISetFormationCallBack [1]
call UISetFormationCallBack [0]
expect 阵型中缺少英雄或阵型无变化)");
}

TEST_F(Formation, TheStripBeginsWithThoseWhoFightAndMarksThem) {
  // Hero "4" is the only one placed, so he moves to the front, becomes the current hero and bears
  // the one mark.
  Open({0, 0, 0, 1});
  EXPECT_EQ(mUIBagCurShowHeroID, "4");
  EXPECT_EQ(Game::Text("UIFormationHeadIconLayer"), "出战");

  // One who joins them is marked where he is.
  const BagList bag{{.ID = "1", .ItemType = kStarter, .Position = UnitKind::kHero, .Used = "0"},
                    {.ID = "2", .ItemType = kStarter, .Position = UnitKind::kHero, .Used = "2"},
                    {.ID = "4", .ItemType = kStarter, .Position = UnitKind::kHero, .Used = "1"}};
  ParseBagJson(bag);
  game.Do("call NetResponseEmbattleCallBack [1]");
  EXPECT_EQ(Game::Text("UIFormationHeadIconLayer"), "出战出战");
  // The strip keeps its order 4, 1, 2 after the answer. Sorted anew, hero "2" would have moved up
  // to index 1.
  EXPECT_THAT(Drag(Cell(2), Place(3)), ElementsAre(R"(CSysNetEmbattle("2",3))"));
}

TEST_F(Formation, TheStripOpensOnTheCurrentHeroOrElseTheFirst) {
  // Set before opening: hero 25 exists among the thirty, so he is kept and the strip shows his
  // framed head.
  mUIBagCurShowHeroID = "25";
  Open(std::vector(30, 0));
  EXPECT_EQ(mUIBagCurShowHeroID, "25");
  EXPECT_THAT(Game::Images("UIFormationHeadIconLayer"), Contains("ResIcon/cell_frame.png"));

  // Hero 25 is gone, so the choice falls to the first.
  Open({0, 0});
  EXPECT_EQ(mUIBagCurShowHeroID, "1");
  // The frame moves with the touch: there is still one, now drawn last, on the second head.
  game.Driver().Touch(Cell(1));
  EXPECT_THAT(Game::Images("UIFormationHeadIconLayer"), Contains("ResIcon/cell_frame.png").Times(1));
  EXPECT_EQ(Game::Images("UIFormationHeadIconLayer").back(), "ResIcon/cell_frame.png");

  // Without heroes, touching the strip must do nothing.
  Open({});
  game.Driver().Touch(Cell(0));
  EXPECT_THAT(Game::Images("UIFormationHeadIconLayer"), ElementsAre("ResIcon/cell_frame.png"));
}

}  // namespace
}  // namespace game
