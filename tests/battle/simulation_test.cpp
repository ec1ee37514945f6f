/*
 * Checks the damage formula, then whole simulated fights. Fight runs SimulateFight with a fixed
 * seed and has Describe turn each replay entry into a short text, so that a battle reads as a list
 * of steps. A letter ties the helpers together: Unit stores it in the unit, and Describe reads it
 * back from the replay. The last test plays thousands of random line-ups and checks rules that
 * must hold for all of them.
 */
#include "battle/simulation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/formulas.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum SoldierType;

// A unit is told by a letter, which is its hero id and the x of its spawn point.
BattleUnit Unit(char letter, SoldierType side, int row, double speed, double attack, double hp) {
  BattleUnit unit{
      .mType = side, .mPlace = row, .mOrgPos = {static_cast<float>(letter), 0}, .mHeroID = letter};
  unit.mAttrible.CurSpeed = speed;
  unit.mAttrible.CurAp = attack;
  // Every unit has this defence, so an attack of 50 takes 40.
  unit.mAttrible.CurApdel = 10;
  unit.mAttrible.CurHp = hp;
  return unit;
}

std::optional<BattleEffectRow> NamedEffect(int hero, kEffectType type) {
  BattleEffectRow row;
  // Finds an effect for any hero and type, such as " A2". The leading space lets Describe append
  // it as it is.
  row.Effect = fmt::format(" {}{}", static_cast<char>(hero), static_cast<int>(type));
  return row;
}

std::string Describe(const ReplayEntry& entry) {
  // Indexed by the value of QueueType, so the order must follow that enum. The empty texts keep
  // the places of kinds that have no name here.
  constexpr std::string_view kKinds[] = {"", "start", "attack", "hit", "", "dead", "result", "over"};
  std::string text(kKinds[static_cast<int>(entry.mType)]);
  // An x of 0 means that the entry has no unit, as with the start and the result.
  if (const float letter = entry.mAnimitionStruct.nActionPos.x; letter != 0) {
    text += fmt::format(" {}", static_cast<char>(letter));
  }
  if (entry.mType == QueueType::mHit || entry.mType == QueueType::mOver) {
    text += fmt::format(" ({}, {})", static_cast<int>(entry.mBloodStruct.nHitType),
                        entry.mBloodStruct.nBoolValue);
  }
  return text + (entry.mEffectStruct ? entry.mEffectStruct->Effect : "");
}

std::vector<std::string> Fight(BattleUnits units, SoldierType winner) {
  Random random(1);
  std::vector<std::string> steps;
  std::ranges::transform(SimulateFight(units, winner, random, NamedEffect), std::back_inserter(steps),
                         Describe);
  return steps;
}

TEST(Formulas, TheGreaterAttackPicksTheKindOfDamage) {
  // 50 beats 49, so the first attack counts against its own defence: 50 less 10. On a tie the
  // second pair is used, 50 less 30. A defence above the attack gives 0, not a negative value.
  EXPECT_EQ(BattleCalculate::GetHitValue(50, 10, 49, 0), 40);
  EXPECT_EQ(BattleCalculate::GetHitValue(50, 10, 50, 30), 20);
  EXPECT_EQ(BattleCalculate::GetHitValue(50, 60, 49, 0), 0);
}

TEST(Simulation, TheStrongerSideLosesWhenTheServerSaysSo) {
  // The units are handed over out of order, and they act by speed: A, X, B, Y. X falls on A's
  // second blow, which leaves Y as the only winner. Its finishing blow takes the 70 that A and B
  // each have left, far beyond its attack of 20.
  EXPECT_THAT(Fight({Unit('B', mySoldier, 2, 10, 30, 80), Unit('A', mySoldier, 1, 30, 50, 100),
                     Unit('Y', armySoldier, 3, 5, 20, 50), Unit('X', armySoldier, 1, 20, 40, 60)},
                    armySoldier),
              ElementsAre("start", "attack A A2", "hit X (0, 40) A2", "attack X X2", "hit A (0, 30) X2",
                          "attack B B2", "hit Y (0, 20) B2", "attack Y Y2", "hit B (0, 10) Y2", "attack A A2",
                          "hit X (0, 40) A2", "dead X", "attack Y Y3", "over A (1, 70)", "hit B (1, 70)",
                          "dead A", "dead B", "result"));
}

TEST(Simulation, ADoubleHitShowsTheFirstEffectAndMayEndTheFightWithoutAFinishingBlow) {
  BattleUnit sure = Unit('A', mySoldier, 1, 9, 40, 10);
  // Makes the hit a double one: 40 less 10 is 30, and twice that is exactly the 60 that X has.
  sure.mAttrible.CurCritk = 1000;
  EXPECT_THAT(
      Fight({sure, Unit('B', mySoldier, 2, 9, 0, 10), Unit('X', armySoldier, 3, 9, 0, 60)}, mySoldier),
      ElementsAre("start", "attack A A1", "hit X (0, 60) A1", "dead X", "result"));
}

TEST(Simulation, ALoneWinnerOpensWithTheFinishingBlowAndAnEmptySideEndsTheFightAtOnce) {
  const BattleUnit own = Unit('A', mySoldier, 1, 1, 0, 10);
  // X is faster and stronger but never gets a turn. The finishing blow takes all 500 even from an
  // attack of 0.
  EXPECT_THAT(Fight({own, Unit('X', armySoldier, 1, 9, 99, 500)}, mySoldier),
              ElementsAre("start", "attack A A3", "hit X (1, 500)", "dead X", "result"));
  EXPECT_THAT(Fight({own}, mySoldier), ElementsAre("start", "result"));
  EXPECT_THAT(Fight({own}, armySoldier), ElementsAre("start", "result"));
  EXPECT_THAT(Fight({}, mySoldier), ElementsAre("start", "result"));
}

TEST(Simulation, AFightInWhichNobodyIsHurtEndsAtTheBound) {
  const auto steps = Fight({Unit('X', armySoldier, 1, 9, 0, 7), Unit('A', mySoldier, 1, 5, 0, 7),
                            Unit('B', mySoldier, 2, 6, 0, 7)},
                           mySoldier);
  // One entry for the start, an attack and a hit for each ordinary attack up to the bound, and the
  // four below. It must be asserted first, because the next check steps back four entries from the
  // end.
  ASSERT_EQ(steps.size(), 1 + 2 * kMaxOrdinaryAttacks + 4);
  EXPECT_THAT(std::vector(steps.end() - 4, steps.end()),
              ElementsAre("attack B B3", "hit X (1, 7)", "dead X", "result"));
}

BattleUnits RandomLineUp(Random& random) {
  BattleUnits units;
  for (const SoldierType side : {mySoldier, armySoldier}) {
    for (int count = random.Draw(kBattleRows); count > 0; --count) {
      // The letter comes from the number of units so far over both sides, so no two units share
      // one. The last test tells units apart by it.
      BattleUnit unit = Unit(static_cast<char>('A' + units.size()), side, random.Draw(kBattleRows),
                             random.Draw(3), 10 * random.Draw(3), 25 * (random.Draw(4) - 1));
      unit.mAttrible.CurCritk = 500 * (random.Draw(3) - 1);
      units.push_back(unit);
    }
  }
  return units;
}

TEST(Simulation, OnlyTheServersWinnerIsLeftStandingAndTheFallenNeverActAgain) {
  for (int seed = 0; seed < 3000; ++seed) {
    Random random(seed);
    BattleUnits units = RandomLineUp(random);
    const SoldierType winner = seed % 2 == 0 ? mySoldier : armySoldier;
    // The same generator made the line-up, so the seed printed with a failure brings back the
    // whole case.
    const Replay replay = SimulateFight(units, winner, random, NamedEffect);
    ASSERT_EQ(replay.back().mType, QueueType::mResult) << seed;

    std::map<float, SoldierType> standing;
    for (const BattleUnit& unit : units) standing[unit.mOrgPos.x] = unit.mType;
    // Leaves out the first and the last entry, the start and the result, which belong to no unit.
    for (const ReplayEntry& entry : std::span(replay).subspan(1, replay.size() - 2)) {
      // Fails if a unit acts or is struck after its death, since the dead are taken out of the map
      // below.
      ASSERT_TRUE(standing.contains(entry.mAnimitionStruct.nActionPos.x)) << seed;
      if (entry.mType == QueueType::mDead) standing.erase(entry.mAnimitionStruct.nActionPos.x);
    }
    ASSERT_FALSE(standing.empty()) << seed;
    ASSERT_THAT(standing, testing::Each(testing::Pair(testing::_, winner))) << seed;
  }
}

}  // namespace
}  // namespace game
