/*
 * Checks how the player gets from map to map: through the world map screen, through a gate, and at
 * last in a whole run where a won battle opens the next land. The first tests stub the unlocked
 * checkpoint and the current scene, and answer the change request by callback, so a map change can
 * be seen as a request, a loading screen and then the change itself. The last test talks to a
 * realm that answers by itself.
 */
#include <fmt/format.h>

#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kLoading = "ccblogin/UILoading";

// Maps 1 and 2 are open, and the player is on the second.
class Travel : public testing::Test {
 protected:
  Travel() {
    game.OpenHeldMainPage();
    // Checkpoint 11 is enough to open map 2 but not map 3, which the gate and map tests rely on.
    game.Do("stub SysGetUnlockCheckPointID 11\nstub CSysGetCurrentSceneID 2");
    game.Sent();
  }

  static engine::Vec2 Offset(std::string_view node, int map_id) {
    // Measured from the map's own picture, so a zero vector means that the marker sits right on it
    // and the layout of the lands does not matter.
    return Game::Node(node)->Position() - Game::Node(fmt::format("UIMapImgNode{}", map_id))->Position();
  }

  Game game;
};

TEST_F(Travel, OnlyAnOpenMapCanBeChosen) {
  game.Do("tap UIItemMenuFunctionWorldClick");
  // The highlight starts on map 1 although the player is on 2, where the player's marker stands 60
  // off in y.
  EXPECT_EQ(Offset("UIMapHighLightImg", 1), engine::Vec2());
  EXPECT_EQ(Offset("UIMapNPCImg", 2), (engine::Vec2{0, -60}));
  EXPECT_FALSE(Game::Node("UIMapStatusImg2")->Visible());
  EXPECT_TRUE(Game::Node("UIMapStatusImg3")->Visible());

  // Tapping the closed map 3 must not replace the choice of 2, nor may it block entering.
  game.Do("tap UIMapMapClick2\ntap UIMapMapClick3\ntap UIMapEntryClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetChangeScene(2)"));
  EXPECT_FALSE(Game::Shown("ccbbag/UIMap"));
  EXPECT_TRUE(Game::Shown(kLoading));
}

TEST_F(Travel, TheEnterButtonCanBeTappedUnderEveryLand) {
  // Scene 7 is none of the six lands tried below, so the player's marker is hidden throughout.
  game.Do("stub SysGetUnlockCheckPointID 60\nstub CSysGetCurrentSceneID 7");
  for (int map_id = 1; map_id <= 6; ++map_id) {
    game.Do(fmt::format("tap UIItemMenuFunctionWorldClick\ntap UIMapMapClick{}", map_id));
    EXPECT_FALSE(Game::Node("UIMapNPCImg")->Visible());
    game.Do("tap UIMapEntryClick");
    EXPECT_THAT(game.Sent(), ElementsAre(fmt::format("CSysNetChangeScene({})", map_id)));
    // Ends the request and its loading screen, so that the next round starts again from the main
    // page.
    game.Do("call ResponeNetChangeSceneCallBack [1, 1]");
  }
}

TEST_F(Travel, AGateAsksTheServerOnlyForAnOpenMap) {
  // For the closed map 3 the player gets the message at once, with no request and no loading
  // screen. Map 1 is open and is asked for, and the change from 2 to 1 starts only on the server's
  // yes.
  game.Do("call OnEventTransportCallBack [1, 3]\nexpect 当前副本没打通，努力哦");
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_FALSE(Game::Shown(kLoading));
  game.Do("call OnEventTransportCallBack [1, 1]");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetChangeScene(1)"));
  game.Do("call ResponeNetChangeSceneCallBack [1, 1]");
  EXPECT_THAT(game.Sent("CSysDo"), ElementsAre("CSysDoChangeScene(2,1)"));
  EXPECT_FALSE(Game::Shown(kLoading));
}

TEST_F(Travel, ARefusalIsExplainedAndChangesNoMap) {
  // State 7 has no text of its own and falls back to the same one as 0.
  for (const auto& [state, text] : {std::pair{0, "切换场景失败"},
                                    {2, "等级不符合要求~努力升级吧"},
                                    {3, "地图还没开放~期待开放吧~骚年~"},
                                    {7, "切换场景失败"}}) {
    game.Do(fmt::format("call OnEventTransportCallBack [1, 1]\ncall ResponeNetChangeSceneCallBack [{}, 1]",
                        state));
    EXPECT_EQ(Game::Text("UIToastTTF"), text);
    EXPECT_FALSE(Game::Shown(kLoading));
    // Lets the toast go, so that the next round cannot read this one's text.
    game.Do("wait 5");
  }
  EXPECT_THAT(game.Sent("CSysDo"), IsEmpty());
}

TEST(TravelThroughTheRealm, AWinOpensTheNextLand) {
  const test::Tables tables{{"Scene", R"([{"ID":1,"Name":"桃源村","SrcName":"map1","StageID":1},
                                          {"ID":2,"Name":"翠竹林","SrcName":"map2","StageID":2}])"}};
  Game game(tables.Options());
  // The realm is not held here, so the win really has to unlock map 2. Its hermit being on screen
  // and the elder's absence prove that the scene changed, not just the label.
  game.Do(R"(run steps/new_player.play
             tap UISignInCloseClick
             tap UIItemMenuActivePathClick
             tap UICopy1Click
             tap UIStageItemClick 1
             run steps/win_battle.play
             tap UIStageCloseClick
             tap UICopyCloseClick
             tap UIItemMenuFunctionWorldClick
             tap UIMapMapClick2
             tap UIMapEntryClick
             wait 1
             expect 竹林隐士
             expect-no 村长)");
  // The first task's smith is back on map 1: its row changes the map and walks on to him.
  game.Do(R"(tap UITaskPromptClick 1
             tap UITaskTakeinTaskClick
             wait 0.3
             tap UITaskPromptClick 1
             wait 6
             expect 桃源有难(任务完成))");
}

}  // namespace
}  // namespace game
