/*
 * Checks the shipped tables against what the game's code takes for granted: rows looked up by
 * fixed number, rewards that match what screens show, rising difficulty and a story that can be
 * played through. The helpers look rows up in one shared set of tables, and the tests follow
 * references from table to table through them. Paths are relative, so the tests must run from the
 * folder that holds `resources` and `build`.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "tables/tables.h"
#include "tables/validate.h"

namespace tables {
namespace {

constexpr int kDiamonds = 1;
constexpr int kGivesItem = 3;

const Table& Shipped(Name name) {
  // Loaded once, on first use; the references and row pointers handed out stay valid because the
  // tables live until the process ends.
  static const Tables kTables("resources/data");
  return kTables[name];
}

const Row& At(Name name, int id) {
  const Row* row = Shipped(name).Find(id);
  // A missing row throws with its table and number, which fails the test instead of dereferencing
  // null.
  if (row == nullptr) throw std::out_of_range(std::string(ToString(name)) + " lacks " + std::to_string(id));
  return *row;
}

bool Gives(int group, int type, int num) {
  return std::ranges::any_of(Shipped(Name::Reward).Where("Reward", group, "Type", type),
                             [&](const Row* row) { return row->Int("Num") == num; });
}

std::vector<int> Enemies(const Row& stage) {
  std::vector<int> enemies{stage.Int("Monster1"), stage.Int("Monster2"), stage.Int("Monster3")};
  // A 0 marks a place without an enemy.
  std::erase(enemies, 0);
  return enemies;
}

TEST(ShippedData, NamesOnlyRowsAndArtThatExist) {
  const Art art = ListArt("build/art", "resources/skeletons");
  for (const Fault& fault : Validate(Tables("resources/data"), art)) ADD_FAILURE() << ToString(fault);
}

TEST(ShippedData, HoldsTheRowsThatScreensAskForByNumber) {
  struct Range {
    Name table;
    int first;
    int last;
  };
  const Range ranges[] = {
      {Name::Scene, 1, 6},   {Name::BattleArray, 1, 7},  {Name::SignIn, 1, 7},
      {Name::Shop, 1, 6},    {Name::Shop, 20, 37},       {Name::Timer, 1, 1},
      {Name::Timer, 20, 25}, {Name::Item, 10000, 10001}, {Name::Item, 101512, 101523},
  };
  for (const auto& [table, first, last] : ranges) {
    // Both ends of a range are included.
    for (int id = first; id <= last; ++id) {
      EXPECT_TRUE(Shipped(table).Find(id)) << ToString(table) << ' ' << id;
    }
  }
  for (const auto& [hero, model] : std::map<int, int>{{115, 3018}, {169, 3024}, {175, 3030}}) {
    EXPECT_EQ(At(Name::Item, hero).Int("Model"), model);
  }
  for (const Row* level : Shipped(Name::Level).All()) {
    for (const int type : {2, 100, 200}) {
      // Exactly one row for each level and type: a duplicate fails as well as a gap.
      EXPECT_EQ(Shipped(Name::StrengthenExpense).Where("Level", level->Int("ID"), "Type", type).size(), 1);
    }
  }
}

TEST(ShippedData, GivesWhatTheScreensPromise) {
  for (const auto& [egg, first_shown] : std::map<int, int>{{1, 5007}, {2, 5051}, {3, 5029}}) {
    // Five heroes an egg, six apart: from 5007 these are 5007, 5013, 5019, 5025 and 5031.
    for (int hero = first_shown; hero <= first_shown + 24; hero += 6) {
      EXPECT_TRUE(Gives(At(Name::Shop, egg).Int("Item"), kGivesItem, hero)) << hero;
    }
  }
  for (const Row* day : Shipped(Name::SignIn).All()) {
    EXPECT_TRUE(Gives(day->Int("reward_id"), kGivesItem, day->Int("reward_itemid"))) << day->Json();
    EXPECT_TRUE(Gives(day->Int("reward_id"), kDiamonds, day->Int("reward_diamond"))) << day->Json();
  }
  for (const Row* level : Shipped(Name::FlipHero).All()) {
    const auto formula = [&](const char* column) -> const Row& {
      return At(Name::Synthesis, level->Int(column));
    };
    // The costs and the prize stand both in FlipHero and in the formulas it names, so the two
    // copies have to agree.
    EXPECT_EQ(formula("Formula").Int("Money"), level->Int("Money"));
    EXPECT_EQ(formula("Rmb_Formula").Int("Rmb"), level->Int("Rmb_money"));
    EXPECT_EQ(formula("Power_Formula").Int("Num2"), level->Int("Catapult_power"));
    const int prize = At(Name::Shop, formula("Reward_Formula").Int("Shop")).Int("Item");
    EXPECT_TRUE(Gives(prize, kGivesItem, level->Int("Catapult_item"))) << level->Json();
  }
  for (const Row* offer : Shipped(Name::Shop).All()) {
    // Discounted prices must be whole: 15 at a rebate of 50 gives 750, which leaves 50 and would
    // fail.
    EXPECT_EQ(offer->Int("Number") * offer->Int("Rebate") % 100, 0) << offer->Json();
  }
}

TEST(ShippedData, EveryStageIsHarderThanTheOneBefore) {
  int last_power = 0;
  for (int id = 1; id <= 60; ++id) {
    int power = 0;
    for (const int enemy : Enemies(At(Name::BattleScene, id))) {
      power += At(Name::Attribute, At(Name::Item, enemy).Int("Property")).Int("Fight");
    }
    // Strictly greater, so equal stages fail, and so does a first stage without power.
    EXPECT_GT(power, last_power) << "stage " << id;
    last_power = power;
  }
}

// The first stage at which a kill or a collect goal can be met, or null.
const Row* FirstStageFor(const Row& goal) {
  const int target = goal.Int("Sort");
  const Rows stages = Shipped(Name::BattleScene).All();
  const auto stage = std::ranges::find_if(stages, [&](const Row* row) {
    return std::ranges::count(Enemies(*row), target) > 0 || Gives(row->Int("Reward"), kGivesItem, target);
  });
  return stage != stages.end() ? *stage : nullptr;
}

// Following a task walks to its NPC without asking whether the map is open, so the story must have opened it.
TEST(ShippedData, TheStoryCanBeFinishedAndNeverLeadsToAClosedMap) {
  constexpr int kTalk = 4;
  const auto opens_at = [](int npc) {
    return At(Name::Scene, At(Name::NPC, npc).Int("SceneID")).Int("StageID");
  };
  // The highest stage open so far. Beating stage 12 opens 13.
  int unlocked = 1;
  int previous = 0;
  for (const Row* task : Shipped(Name::Task).Where("Type", 1)) {
    SCOPED_TRACE(task->Json());
    const Row& giver = At(Name::Receive, task->Int("Id"));
    const Row& goal = At(Name::Event, task->Int("Event"));
    // Each task must name the one before it as its Front, and the first must name 0, so table
    // order is story order.
    EXPECT_EQ(giver.Int("Front"), previous);
    EXPECT_LE(opens_at(giver.Int("NPCid")), unlocked);
    if (goal.Int("Type") == kTalk) {
      EXPECT_LE(opens_at(goal.Int("Sort")), unlocked);
    } else {
      const Row* stage = FirstStageFor(goal);
      ASSERT_NE(stage, nullptr);
      // A goal may be met at an earlier stage than the last one, and that must not close anything
      // again.
      unlocked = std::max(unlocked, stage->Int("ID") + 1);
    }
    previous = task->Int("Id");
  }
  // More than 60 means that some goal is first met at stage 60 or later.
  EXPECT_GT(unlocked, 60);
}

}  // namespace
}  // namespace tables
