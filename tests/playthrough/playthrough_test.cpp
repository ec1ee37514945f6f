// The whole game, played by gestures alone. `--gtest_random_seed=N` plays it with other luck.
#include <algorithm>
#include <iostream>

#include "playthrough/player.h"

namespace playthrough {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

constexpr int kStages = 60;
constexpr int kStoryTasks = 37;
constexpr int kStarters = 3;
// Sweeps pay without end, so nobody is stopped for good. This many runs take five hours of stamina.
constexpr int kPatience = 100;

Diary PlayAs(Temper temper) {
  // The flag is 0 unless given, which becomes seed 1. The starter card follows from the seed: 1
  // gives card 2, 2 gives card 3, and 3 gives card 1.
  const int seed = std::max(1, GTEST_FLAG_GET(random_seed));
  temper.starter_card = seed % kStarters + 1;
  temper.patience = kPatience;
  test::Game game({.seed = static_cast<std::uint64_t>(seed)});
  Diary diary = Play(game, temper);
  std::cout << diary.Summary();
  return diary;
}

// The first fight lost is the one that counts. Losing none fails as well, and must end the helper
// before the iterator is read.
void ExpectAnEarlyDefeat(const std::vector<Fight>& fights) {
  const auto defeat = std::ranges::find(fights, false, &Fight::won);
  ASSERT_NE(defeat, fights.end());
  EXPECT_THAT(defeat->stage, AllOf(Ge(3), Le(20)));
}

void ExpectFightsWorthWatching(const std::vector<Fight>& fights) {
  int attacks = 0;
  int harmless_hits = 0;
  int too_short_or_long = 0;
  for (const Fight& fight : fights) {
    attacks += fight.attacks;
    harmless_hits += fight.harmless_hits;
    if (fight.attacks < 6 || fight.attacks > 25) ++too_short_or_long;
  }
  // Integer division rounds the allowance down: 70 fights may hold 3 of unfit length, and fewer
  // than 20 may hold none. Likewise 700 attacks allow 14 harmless hits.
  EXPECT_LE(too_short_or_long, std::ssize(fights) / 20);
  EXPECT_LE(harmless_hits, attacks / 50);
}

TEST(Playthrough, ANewAccountFinishesTheStoryWithoutPaying) {
  const Diary diary = PlayAs({.watches_fights = true});
  EXPECT_EQ(diary.stages_won, kStages);
  EXPECT_EQ(diary.tasks_done, kStoryTasks);
  ExpectAnEarlyDefeat(diary.fights);
  ExpectFightsWorthWatching(diary.fights);

  // Matches part of a name, so a single request with "Payment" anywhere in it fails the test. The
  // list below is a minimum, and further requests do no harm.
  EXPECT_THAT(diary.sent, Not(Contains(HasSubstr("Payment"))));
  EXPECT_THAT(diary.sent,
              testing::IsSupersetOf({"CSysNetGetReward", "CSysNetLotteryDraw", "CSysNetUseItem",
                                     "CSysNetEmbattle", "CSysNetBuy", "CSysNetPutOnEquipment",
                                     "CSysNetStrengthen", "CSysNetCultivateConfirm", "CSysNetMosaic",
                                     "CSysNetSoulMosaicHero", "CSysNetSweepBarrier", "CSysDoChangeScene"}));
}

// Running out of patience ends Play() normally, with fewer stages won than there are. A
// playtest::Failure would fail the test instead of passing for a stall.
TEST(Playthrough, StallsWithoutTheLottery) {
  EXPECT_LT(PlayAs({.habits = {.lottery = false}}).stages_won, kStages);
}
TEST(Playthrough, StallsWithoutEquipment) {
  EXPECT_LT(PlayAs({.habits = {.equipment = false}}).stages_won, kStages);
}
TEST(Playthrough, StallsWithoutTraining) {
  EXPECT_LT(PlayAs({.habits = {.training = false}}).stages_won, kStages);
}

}  // namespace
}  // namespace playthrough
