/*
 * Drives the map scene with native commands and touches and checks what it reports back. The
 * fixture offers its own handlers for three entry points, which note each report as text in one
 * shared record. HeardAfter runs commands, then hands over that record and empties it, so each
 * check sees just its own reports. SceneBeforeEntry starts with no map, while Scene first plays a
 * new player into map 1.
 */
#include <fmt/format.h>

#include <fstream>

#include "core/globals.h"
#include "hub/settings_screen.h"
#include "native/calls.h"
#include "native/entry_points.h"
#include "playtest/temp_folder.h"
#include "support/game.h"

namespace {

using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Global because the handlers are plain functions that can hold no state. It outlives a test, so
// the fixture clears it first.
std::vector<std::string> heard;

void HearNpc(int npc_id) { heard.push_back(fmt::format("npc {}", npc_id)); }
void HearGate(int kind, int map) { heard.push_back(fmt::format("gate {} {}", kind, map)); }
void HearMap(int map) { heard.push_back(fmt::format("map {}", map)); }

// Keeps the order of the nodes, so two results can be compared robot by robot.
std::vector<engine::Vec2> PlacesOf(std::string_view name) {
  std::vector<engine::Vec2> places;
  for (const auto& node : playtest::ShowingNodes()) {
    if (node->Name() == name) places.push_back(node->Position());
  }
  return places;
}

// The scene's pushes come here instead of to the game.
class SceneBeforeEntry : public testing::Test {
 protected:
  // The member game is built before this body runs, so these offers come after its own and take
  // over the three names.
  SceneBeforeEntry() {
    heard.clear();
    native::Offer("Click_NpcCallBack", HearNpc);
    native::Offer("OnEventTransportCallBack", HearGate);
    native::Offer("EnterSceneCallBack", HearMap);
  }

  std::vector<std::string> HeardAfter(std::string_view commands) {
    game.Do(commands);
    return std::exchange(heard, {});
  }

  Game game;
};

class Scene : public SceneBeforeEntry {
 protected:
  Scene() {
    // Entering the map is itself a report. Reading it here leaves the record empty for the test.
    EXPECT_THAT(HeardAfter("run steps/new_player.play"), ElementsAre("map 1"));
    // Takes away the screens left by the script, so that touches reach the scene.
    game::SysClearScreen();
  }

  static engine::Node& Player() { return *Game::Node("ScenePlayer"); }
};

TEST_F(SceneBeforeEntry, CommandsDoNothing) {
  native::CSysDoChangeScene(0, 1);
  native::CSysMoveMyselfToNPC(101);
  native::CSysMoveMyselfToMap(0);
  native::CSysSetNPCState(101, "tanhao_huang");
  native::CSysCreateRobotForEachHero();
  native::CSysStartBotMove(true);
  EXPECT_THAT(HeardAfter("wait 5"), IsEmpty());
  // Zero stands for no map, here before the first entry and later after the scene is cleaned.
  EXPECT_EQ(native::CSysGetCurrentSceneID(), 0);
}

TEST_F(Scene, ThePlayerKeepsToTheGroundAndTheCameraFollows) {
  EXPECT_THAT(HeardAfter("touch 570 470\nwait 3"), IsEmpty());
  // A touch high on the screen ends at y 200 and one at the bottom at y 70, the two edges of the
  // ground. The player is then shown at x 400, so the second touch, also at 400, leaves the map
  // position at 650.
  EXPECT_EQ(Player().Position(), (engine::Vec2{650, 200}));
  EXPECT_FLOAT_EQ(Player().ToScreen({}).x, 400);
  // Whoever stands lower is nearer: at y 200 the player is drawn behind the character, at y 70 in
  // front.
  EXPECT_LT(Player().ZOrder(), Game::Node("SceneNpc")->ZOrder());
  game.Do("touch 400 0\nwait 1");
  EXPECT_EQ(Player().Position(), (engine::Vec2{650, 70}));
  EXPECT_GT(Player().ZOrder(), Game::Node("SceneNpc")->ZOrder());
}

TEST_F(Scene, AnErrandIsReportedOnceOnArrival) {
  EXPECT_THAT(HeardAfter("tap SceneNpcClick 102\nwait 0.3"), IsEmpty());
  EXPECT_THAT(HeardAfter("wait 5"), ElementsAre("npc 102"));
  // The player already stands there, so the report comes at once instead of after a walk.
  EXPECT_THAT(HeardAfter("tap SceneNpcClick 102\nwait 0.1"), ElementsAre("npc 102"));
  native::CSysMoveMyselfToMap(0);
  EXPECT_THAT(HeardAfter("wait 8"), ElementsAre("gate 0 0"));
  // The first number tells how the gate was chosen: 0 for the command above, 1 for a tap.
  EXPECT_THAT(HeardAfter("tap SceneGateClick 2\nwait 5"), ElementsAre("gate 1 2"));
}

TEST_F(Scene, AnErrandEndsWithANewWalkANewMapOrAPopup) {
  native::CSysMoveMyselfToNPC(102);
  EXPECT_THAT(HeardAfter("wait 0.3\ntouch 300 80\nwait 5"), IsEmpty());

  native::CSysMoveMyselfToNPC(102);
  // Neither the errand under way nor the one given right after the change is reported, just the
  // arrival on map 2.
  native::CSysDoChangeScene(1, 2);
  native::CSysMoveMyselfToNPC(102);
  EXPECT_THAT(HeardAfter("wait 5"), ElementsAre("map 2"));

  native::CSysMoveMyselfToMap(0);
  // Opening a popup stops the walk, so the gate is not reached.
  game::SettingShow();
  EXPECT_THAT(HeardAfter("wait 5"), IsEmpty());
}

TEST_F(Scene, AChangeOfMapReplacesEverythingOnIt) {
  native::CSysSetNPCState(101, "wenhao_huang");
  // A marker without a picture must not disturb the scene or the other marker.
  native::CSysSetNPCState(102, "no_such_marker");
  EXPECT_THAT(Game::Images("Actors"), Contains("wenhao_huang.png"));
  game.Do("expect 青衣客\nexpect 村长\nexpect 翠竹林");

  // There is no map 99. The change to it leaves no report, and the next one works as usual.
  native::CSysDoChangeScene(1, 99);
  native::CSysDoChangeScene(1, 6);
  EXPECT_EQ(native::CSysGetCurrentSceneID(), 6);
  EXPECT_THAT(HeardAfter("wait 1\nexpect-no 村长\nexpect 仙官\nexpect 寒雪岭"), ElementsAre("map 6"));
  EXPECT_FALSE(Game::Node("EastGate"));

  native::CSysStopAndClean();
  EXPECT_EQ(native::CSysGetCurrentSceneID(), 0);
  game.Do("wait 1\nexpect-no 仙官");
}

TEST(SceneBetweenRuns, TheRealmRemembersAChangeThatItWasNotAskedFor) {
  const playtest::TempFolder folder;
  // The second map has little more than a number, and its art does not exist. It must open all the
  // same.
  std::ofstream(folder / "Scene.json") << R"([{"ID": 1}, {"ID": 2, "SrcName": "no_such_art"}])";
  const playtest::Options options{.home = folder / "home", .tables = folder.Path()};
  {
    // The braces end this game before the next one opens the same home folder. The change is made
    // by a direct command, not at the realm's request, yet the realm has to bring the player back
    // to map 2.
    Game first(options);
    first.Do("run steps/new_player.play");
    native::CSysDoChangeScene(1, 2);
  }
  Game second(options);
  second.Do("run steps/login_menu.play\ntap UILoginMenuStartGameClick\nwait 1\nexpect 茶农");
  EXPECT_EQ(native::CSysGetCurrentSceneID(), 2);
}

TEST_F(Scene, RobotsComeOnceAndWalkOnCommand) {
  native::CSysCreateRobotForEachHero();
  // The number of robots is left open. What counts is that a second call adds none.
  const auto count = PlacesOf("SceneRobot").size();
  native::CSysCreateRobotForEachHero();
  const auto places = PlacesOf("SceneRobot");
  EXPECT_EQ(places.size(), count);
  game.Do("wait 1\nexpect 剑仙无尘");
  EXPECT_EQ(PlacesOf("SceneRobot"), places);

  native::CSysStartBotMove(true);
  game.Do("wait 1");
  native::CSysStartBotMove(false);
  // Taken after the stop, so equal places a second later prove that the robots really stand still.
  // Their walks are not reported as the player's are.
  const auto stopped = PlacesOf("SceneRobot");
  EXPECT_NE(stopped, places);
  EXPECT_THAT(HeardAfter("wait 1"), IsEmpty());
  EXPECT_EQ(PlacesOf("SceneRobot"), stopped);
}

}  // namespace
