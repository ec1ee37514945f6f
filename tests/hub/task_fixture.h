/*
 * Starts a game on its main page over small made-up tables, so that a test can say what the server
 * holds, win fights and read back the outcome. Deliver stubs the server's task data and fires the
 * callback that loads it; WinAgainst then feeds kills to the task code, and Rows or the sent calls
 * show the result. The tables reach the game through its options, so the ids in the enums, the
 * constants and the JSON have to agree.
 */
#pragma once

#include <fmt/format.h>

#include "core/features.h"
#include "support/game.h"
#include "support/tables.h"

namespace test {

// The main page on map 1, with a handful of tasks and no realm.
class TaskFixture : public testing::Test {
 protected:
  // The values are the Ids of the Task table in the same order, 1 for the hunt up to 9 for the
  // cull, so a new task goes at the end of both.
  enum Task { kHunt = 1, kGather, kVisit, kDaily, kSequel, kLongTalk, kNoGoal, kNoGiver, kCull };
  // The finished but not handed in task has no value here: tests reach it with kUnderWay and a
  // full count, or by counting up to the goal.
  enum State { kUnderWay = 1, kDone = 3 };
  // Ids of the Item table. The Event rows name them in Sort, and BattleScene names the boar as a
  // monster.
  static constexpr int kBoar = 70;
  static constexpr int kBlossom = 60;

  // The defaults let {kHunt} stand for a task just accepted. The id is a plain int, so that a test
  // can also deliver one the tables lack, such as 404.
  struct Record {
    int task;
    State state = kUnderWay;
    int count = 0;
  };

  TaskFixture() {
    // The members are already built when this runs. Scene 1 is the map of the elder and the smith,
    // and level 20 just meets the Level that the hunt's Receive row asks.
    game.OpenHeldMainPage();
    game.Do("stub CSysGetCurrentSceneID 1\nstub CSysGetMySelfLevel 20");
  }

  // Task N has the entity id 100 + N.
  void Deliver(const std::vector<Record>& records) {
    std::vector<std::string> items;
    for (const auto& [task, state, count] : records) {
      // The record {kHunt, kUnderWay, 2} becomes {"TaskID":1,"State":1,"Num":2,"EntityID":101}.
      // The doubled braces are fmt's escape for literal ones.
      items.push_back(fmt::format(R"({{"TaskID":{},"State":{},"Num":{},"EntityID":{}}})", task,
                                  static_cast<int>(state), count, 100 + task));
    }
    // The stub has to be in place before the callback that makes the game read it. The last step
    // drops whatever loading sent, so a test's first Sent holds only its own calls.
    game.StubText("CSysGetTaskInfo", fmt::format("[{}]", fmt::join(items, ",")));
    game.Do("call TaskDataCallBack [1]");
    game.Sent();
  }

  // The main page's rows, each as its headline and its objective.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 1; row <= 3; ++row) {
      const std::string text = Game::Text(fmt::format("UIItemMenuOfflineTimerNode{}", row));
      // Empty rows are left out, so the result shows the order of the filled ones but not where a
      // gap was.
      if (!text.empty()) rows.push_back(text);
    }
    return rows;
  }

  static void WinAgainst(const std::vector<int>& enemies) {
    game::BagList units;
    for (const int item : enemies) {
      // The size before the push serves as the id, so the units are numbered "0", "1" and so on,
      // and two of the same kind stay distinct.
      units.push_back(
          {.ID = std::to_string(units.size()), .ItemType = item, .Position = game::UnitKind::kHero});
    }
    game::LogicTaskMonsterKill(units);
  }

  // Must stay declared before the game, whose initializer reads it. The gaps are deliberate cases:
  // task 7 points to event 99, which has no row, tasks 8 and 9 have no Receive row, and reward 4
  // names item 404, which has no row either. Stage 1 holds the boar twice.
  const Tables tables{
      {"Task", R"([{"Id":1,"Type":1,"Name":"hunt","Description":"Go.","Event":11,"Reward":5},
                   {"Id":2,"Type":1,"Name":"gather","Event":12}, {"Id":3,"Type":1,"Name":"visit","Event":13},
                   {"Id":4,"Type":3,"Name":"daily","Event":11}, {"Id":5,"Type":1,"Name":"sequel","Event":14},
                   {"Id":6,"Type":1,"Name":"long talk","Event":15}, {"Id":7,"Type":1,"Name":"no goal","Event":99},
                   {"Id":8,"Type":1,"Name":"no giver","Event":11},
                   {"Id":9,"Type":1,"Name":"cull","Event":16}])"},
      {"Event", R"([{"Id":11,"Type":1,"Sort":70,"Num":3}, {"Id":12,"Type":3,"Sort":60,"Num":3},
                    {"Id":13,"Type":4,"Sort":2,"Num":1}, {"Id":14,"Type":4,"Sort":3,"Num":1},
                    {"Id":15,"Type":4,"Sort":2,"Num":2}, {"Id":16,"Type":1,"Sort":70,"Num":50}])"},
      {"Receive", R"([{"Id":1,"NPCid":1,"Task":1,"Front":0,"Level":20}, {"Id":2,"NPCid":1,"Task":2,"Front":0},
                      {"Id":3,"NPCid":1,"Task":3,"Front":0}, {"Id":4,"NPCid":1,"Task":4,"Front":0},
                      {"Id":5,"NPCid":1,"Task":5,"Front":1}, {"Id":6,"NPCid":1,"Task":6,"Front":0},
                      {"Id":7,"NPCid":1,"Task":7,"Front":0}])"},
      {"NPC", R"([{"ID":1,"Name":"elder","SceneID":1}, {"ID":2,"Name":"smith","SceneID":1},
                  {"ID":3,"Name":"hermit","SceneID":2}])"},
      {"Item", R"([{"ID":70,"Name":"boar"}, {"ID":60,"Name":"blossom","Lookface":"taohua","Quality":3}])"},
      {"BattleScene", R"([{"ID":1,"Monster1":70,"Monster2":71,"Monster3":70}])"},
      {"Reward", R"([{"ID":1,"Reward":5,"Type":2,"Num":500}, {"ID":2,"Reward":5,"Type":5,"Num":1},
                     {"ID":3,"Reward":5,"Type":3,"Num":60}, {"ID":4,"Reward":5,"Type":3,"Num":404},
                     {"ID":5,"Reward":5,"Type":1,"Num":20}, {"ID":6,"Reward":5,"Type":6,"Num":7}])"}};
  Game game{tables.Options()};
};

}  // namespace test
