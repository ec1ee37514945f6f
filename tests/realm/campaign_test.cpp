/*
 * Tests battles, sweeps and changes of map against the state that the client holds. Requests name
 * a map and a stage, and stages are numbered through across the maps, so the last is stage 60 on
 * map 6. Edit() sets role.stage to open stages without fighting for them. The tests compare gold,
 * stamina and the open stage before and after, since rewards shown to the player must match what
 * he was paid.
 */
#include "realm/fixture.h"

namespace realm {
namespace {

class Campaign : public GameTest {
 protected:
  // Members such as "Rewards" are strings that hold JSON themselves, so the document is parsed and
  // then the member.
  json Inner(std::string_view entry_point, const char* member) {
    return json::parse(me.Document(entry_point).at(member).get<std::string>());
  }
  int Unlocked() { return me.Number("SysGetUnlockCheckPointID"); }
};

TEST_F(Campaign, AWinPaysWhatItShowsAndOpensTheNextStage) {
  const int gold = me.Gold();
  const int stamina = me.Stamina();
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  const json awards = Inner("EnterCopyStageBattleCallBack", "Rewards");
  // Rewards go by kind: "2" holds an amount of gold, and "3" the item that was won.
  EXPECT_EQ(me.Gold(), gold + awards["2"].get<int>());
  EXPECT_EQ(me.Count(awards["3"]), 1);
  EXPECT_TRUE(awards.contains("1"));
  EXPECT_EQ(me.Stamina(), stamina - 5);
  EXPECT_EQ(Unlocked(), 2);
  const json enemies = Inner("EnterCopyStageBattleCallBack", "Monsters");
  EXPECT_EQ(enemies.front()["Used"], "1");
  EXPECT_EQ(enemies.back()["Used"], "2");

  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  EXPECT_FALSE(
      Inner("EnterCopyStageBattleCallBack", "Rewards").contains("1"));  // only a first win has diamonds
  EXPECT_EQ(Unlocked(), 2);
}

TEST_F(Campaign, ADefeatIsShownAndCostsOnlyStamina) {
  Edit([](Role& role) { role.stage = 60; });
  // The whole state is copied and stamina alone adjusted, so a defeat that changed anything else
  // would fail the comparison.
  auto expected = me.state;
  expected["CSysGetMySelfPhysical"] = me.Stamina() - 5;
  EXPECT_EQ(me.Send("CSysNetBeginBattle", {6, 60}), 0);
  EXPECT_EQ(Inner("EnterCopyStageBattleCallBack", "Monsters").size(), 3);
  EXPECT_EQ(me.state, expected);
}

TEST_F(Campaign, TheLastStageIsWonFirstOnlyOnceAndThenShownAsPassed) {
  Edit([](Role& role) {
    role.stage = 60;
    // Written straight into the file, since the starter is refused this sword when he asks to put
    // it on. A hundred of them make the win certain enough to test what follows it.
    for (int i = 0; i < 100; ++i) {
      role.units.push_back({.id = role.NewId(), .item = kBestSword, .used = role.units[0].id});
    }
  });
  // Stage 60 is open but not yet won, and a sweep needs a win first.
  ExpectRefused({{"CSysNetSweepBarrier", {6, 60, 1}, Status::StageClosed}});
  EXPECT_EQ(Unlocked(), 60);
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {6, 60}), kOk);
  // One past the last stage, which marks that one as passed.
  EXPECT_EQ(Unlocked(), 61);
  const int diamonds = me.Diamonds();
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {6, 60}), kOk);
  EXPECT_EQ(me.Diamonds(), diamonds);
  EXPECT_EQ(me.Send("CSysNetSweepBarrier", {6, 60, 1}), kOk);
  EXPECT_EQ(me.Send("CSysNetChangeScene", {6}), 1);

  me.LogIn("Alice");  // the file keeps the last stage, as the files of finished campaigns always have
  me.Enter();
  EXPECT_EQ(Unlocked(), 61);
}

TEST_F(Campaign, ASweepPaysForEveryRunAndALevelUpRefillsStamina) {
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  const int gold = me.Gold();
  const int stamina = me.Stamina();
  ASSERT_EQ(me.Send("CSysNetSweepBarrier", {1, 1, 2}), kOk);
  EXPECT_EQ(me.Stamina(), stamina - 10);
  // The reward shown is the total of both runs, not that of a single one.
  EXPECT_EQ(me.Gold(), gold + Inner("CopyStageSweepCallBack", "Rewards")["2"].get<int>());

  // As many runs as the stamina pays for: 48 would give 9 runs and leave 3. Full stamina
  // afterwards can therefore only come from the new level.
  ASSERT_EQ(me.Send("CSysNetSweepBarrier", {1, 1, me.Stamina() / 5}), kOk);
  EXPECT_THAT(me.Names(), ElementsAre("State", "RefreshBagJsonCallBack", "CopyStageSweepCallBack",
                                      "RefreshHeroInfoCallBack", "NetResponseUpgradeCallBack"));
  EXPECT_EQ(me.Stamina(), me.Number("CSysGetMySelfMaxPhysical"));
}

TEST_F(Campaign, RefusalsNameTheirCause) {
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  // One win has opened stage 2, so 3 is still closed. Stage 1 is open too, but not as part of map
  // 2.
  ExpectRefused(
      {{"CSysNetBeginBattle", {1, 3}, Status::StageClosed},
       {"CSysNetBeginBattle", {2, 1}, Status::StageClosed},
       {"CSysNetBeginBattle", {1, 0}, Status::StageClosed},
       {"CSysNetSweepBarrier", {1, 2, 1}, Status::StageClosed},
       {"CSysNetSweepBarrier", {1, 1, -1}, Status::Failed},
       {"CSysNetSweepBarrier", {1, 1, 0}, Status::NoStamina},
       {"CSysNetSweepBarrier", {1, 1, me.Stamina() / 5 + 1}, Status::NoStamina},
       {"CSysNetSweepBarrier", {1, 1, 858'993'460}, Status::NoStamina}});  // times 5 wraps round to 4
  FillBag();
  ExpectRefused(
      {{"CSysNetBeginBattle", {1, 1}, Status::BagFull}, {"CSysNetSweepBarrier", {1, 1, 1}, Status::BagFull}});
  FillBag(1);
  EXPECT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  // The battle may have filled the free slot, so room is made again before the sweep.
  FillBag(1);
  EXPECT_EQ(me.Send("CSysNetSweepBarrier", {1, 1, 1}), kOk);
  // One short of the 5 that a battle costs.
  Edit([](Role& role) { role.stamina = 4; });
  ExpectRefused({{"CSysNetBeginBattle", {1, 1}, Status::NoStamina}});
}

TEST_F(Campaign, OnlyAnOpenMapIsRemembered) {
  EXPECT_EQ(me.Send("CSysNetChangeScene", {2}), 3);
  EXPECT_EQ(me.Send("CSysNetChangeScene", {7}), 0);
  // At ten stages a map, stage 21 is the first of map 3, so maps 1 to 3 are open.
  Edit([](Role& role) { role.stage = 21; });
  me.Send("CSysNetChangeScene", {2});
  EXPECT_EQ(me.Arguments("ResponeNetChangeSceneCallBack"), json({1, 2}));
  // Neither request is answered, so the difference shows after the next login: 3 was kept, and the
  // closed 4 did not replace it.
  for (const int map : {3, 4}) {
    me.Send("SetScene", {map});
    EXPECT_THAT(me.Names(), IsEmpty());
  }
  me.LogIn("Alice");
  me.Enter();
  EXPECT_EQ(me.Number("CSysGetCurrentSceneID"), 3);
}

}  // namespace
}  // namespace realm
