/*
 * Checks which stages, copies and maps count as open or passed, all worked out from one number,
 * the highest unlocked stage. The fixture supplies small tables and Unlock sets that number
 * through a stub, so a test can move it about within one game.
 */
#include "core/progress.h"

#include "core/static_tables.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

class Progress : public testing::Test {
 protected:
  void Unlock(int stage) { game.Do("stub SysGetUnlockCheckPointID " + std::to_string(stage)); }

  // Copy 3 holds stages 11 to 13 and is of type 1; copy 9, with stage 50, is of type 2. The gaps
  // between the stage IDs are used by the tests below.
  test::Tables tables{
      {"BattleScene",
       R"([{"ID":11,"Copy":3,"Place":1}, {"ID":12,"Copy":3,"Place":3}, {"ID":13,"Copy":3,"Place":3},
                          {"ID":50,"Copy":9,"Place":0}])"},
      {"CopyScene", R"([{"ID":3,"Type":1,"SceneID":2,"Place":4}, {"ID":9,"Type":2}])"},
      {"Scene", R"([{"ID":1,"StageID":12}, {"ID":2,"StageID":13}])"},
      {"BattleEffect",
       R"([{"ID":1,"Hero":0,"Type":1,"Effect":"common"}, {"ID":2,"Hero":7,"Type":1,"Effect":"own"}])"}};
  test::Game game{tables.Options()};
};

// With 12 unlocked, 11 is passed and 12 merely open. Stage 12 lies in copy 3, so copy 2 counts as
// passed even without a row. Map 1 asks for stage 12 and map 2 for 13; map 77 has no row and stays
// closed.
TEST_F(Progress, TheHighestUnlockedStageIsOpenButNotPassed) {
  Unlock(12);
  EXPECT_TRUE(SysIsCopyStagePass(11) && SysIsCopyStageOpen(12));
  EXPECT_FALSE(SysIsCopyStagePass(12) || SysIsCopyStageOpen(13));
  EXPECT_TRUE(SysIsCopyPass(2) && SysIsCopyOpen(3));
  EXPECT_FALSE(SysIsCopyPass(3) || SysIsCopyOpen(4));
  EXPECT_TRUE(SysIsMapOpen(1));
  EXPECT_FALSE(SysIsMapOpen(2) || SysIsMapOpen(77));
}

// Stage 50 leads to copy 9, which is of type 2, so copy 3 does not count as open. Stage 10 has no
// row and comes before the first one.
TEST_F(Progress, NoCopyIsOpenOutsideTheCommonLine) {
  Unlock(50);
  EXPECT_EQ(SysGetCurOpenCopyID(), 9);
  EXPECT_FALSE(SysIsCopyOpen(3));
  Unlock(10);
  EXPECT_EQ(SysGetCurOpenCopyID(), std::nullopt);
  EXPECT_FALSE(SysIsCopyOpen(3));
}

// Neither 14 nor 51 has a row, but both lie beyond stage 13, so copy 3 is finished although no
// current copy is found. At 13 itself it is not.
TEST_F(Progress, BeyondTheLastStageEverythingIsPassed) {
  for (const int unlocked : {14, 51}) {
    SCOPED_TRACE(unlocked);
    Unlock(unlocked);
    EXPECT_TRUE(SysIsCopyStagePass(13) && SysIsCopyPass(3) && SysIsCopyOpen(3) && SysIsMapOpen(2));
    EXPECT_EQ(SysGetCurOpenCopyID(), std::nullopt);
  }
  Unlock(13);
  EXPECT_FALSE(SysIsCopyStagePass(13) || SysIsCopyPass(3));
}

// Stages 12 and 13 share the highest place, 3, and the first wins; a copy whose stage has place 0
// gives none. A place and scene that match no copy give 0, and a hero without an effect falls back
// on the row of hero 0.
TEST_F(Progress, QueriesByCompoundKeys) {
  EXPECT_EQ(SysGetMaxCopyStageInfo(3)->ID, 12);
  EXPECT_FALSE(SysGetMaxCopyStageInfo(9));
  EXPECT_EQ(SysGetCopyIDByIdx(4, 2), 3);
  EXPECT_EQ(SysGetCopyIDByIdx(1, 2), 0);
  EXPECT_EQ(SysGetBattleEffectRowsByHeroAndType(7, 1).at(0).Effect, "own");
  EXPECT_EQ(SysGetBattleEffectRowsByHeroAndType(8, 1).at(0).Effect, "common");
}

}  // namespace
}  // namespace game
