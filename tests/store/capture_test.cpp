/*
 * Drives the capture screen through the scripted Game harness: a test stocks the bag, opens the
 * screen, taps or touches it, then compares the texts, images and requests it produced. Server
 * answers are played by calling the screen's callbacks directly, with [1] for success. Sent()
 * hands over the requests made since its previous call, so where it is called decides what a check
 * covers. The last test skips the hand-stocked bag and earns its items by playing a new role.
 */
#include <fstream>

#include "core/features.h"
#include "core/screen.h"
#include "stock.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::IsEmpty;

// Of the first captive.
constexpr int kFirstProof = 10101;
constexpr int kSecondProof = 10102;
constexpr int kPower = 10150;
constexpr int kInvitation = 10001;
constexpr std::string_view kLevelComplete = "ccbitem/UIItemBoss2";

// Sent() is called before the screen opens, not after it. A request made by the opening itself
// therefore still reaches the test's first check.
void OpenWith(Game& game, const std::map<int, int>& amounts) {
  game.OpenHeldMainPage();
  Stock(amounts);
  game.Sent();
  game.Do("call SysCaptureBossShow");
}

TEST(Capture, TheLastProofHeldIsTheLevel) {
  Game game;
  OpenWith(game, {{kFirstProof, 1}, {kSecondProof, 1}, {kPower, 3}});
  EXPECT_EQ(Game::Text("UIBossCurNumTTF"), "3/6");
  EXPECT_THAT(Game::Images("UIBossLevelBgNode"), ElementsAre("ResIcon/boss_level_icon/boss_level_2.png"));
  // Three of kPower out of the six needed leave three masks on the picture, matching the 3/6 on
  // the bar.
  EXPECT_EQ(std::ranges::count(Game::Images("UIBossHeroLayer"), "mengban70.png"), 3);

  game.Do("tap UIBossOPerateClick2\nexpect 钻石20\nexpect 果篮*1");
  EXPECT_FALSE(game.Try("tap UIBossOPerateClick1"));
  game.Do("tap UIItemBoss1TanClick\ncall UICombineCallBack [1]\ntouch 410 154");
  // Try returns false when the tap can't be made. The first touch brings up a view without a
  // receive button, so it is closed before touching the next spot, which has one.
  EXPECT_FALSE(game.Try("tap UIItemBossReceiveClick"));
  game.Do(
      "tap UIItemShopbuyCloseClick\ntouch 490 154\ntap UIItemBossReceiveClick\ntap UIItemBoss1ReviceClick");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSyntheticItem(1122)", "CSysNetSyntheticItem(1124)"));
}

TEST(Capture, AFullBarRunsItsFormulaOnlyOnceALevelIsReached) {
  Game game;
  // The bar is full at 6 of 6 but no proof is held, so opening the screen must not send a
  // synthesis, although the completion popup does appear and has to be closed.
  OpenWith(game, {{kPower, 6}});
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Do("tap UIItemBoss2CloseClick\ntap UIBossOPerateClick1\nexpect 需要[团团的信物·一]");
  game.Do("tap UIStringTipCloseClick");
  EXPECT_FALSE(game.Try("tap UIBossOPerateClick3"));

  // The proof is now in the bag, and the success answer makes the screen look again: the full bar
  // sends its formula without a tap, and no loading cover goes up for it.
  Stock({{kSecondProof, 1}, {kPower, 6}});
  game.Do("call UICombineCallBack [1]");
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetSyntheticItem(1123)"));
  EXPECT_TRUE(Game::Shown(kLevelComplete));
  EXPECT_FALSE(Game::Shown("ccblogin/UINetLoading"));
}

TEST(Capture, AnInvitationNeedsItsItem) {
  Game game;
  OpenWith(game, {{kSecondProof, 1}});
  game.Do("tap UIBossOPerateClick3\nexpect 缺少好友弹所需道具：请帖\nwait 2");
  Stock({{kSecondProof, 1}, {kInvitation, 1}});
  game.Do(
      "tap UIBossOPerateClick3\ntap UIGameTipConfirmClick\ncall InviteFriendBossCallBack [1]\nexpect "
      "邀请成功");
  // One request in total: the tap made without the invitation sent nothing.
  EXPECT_THAT(game.Sent(), ElementsAre("CSysNetInviteFriendBoss(2)"));
}

TEST(Capture, PagingStopsAtTheEndsAndSurvivesClosing) {
  Game game;
  OpenWith(game, {});
  // With no proof held the screen opens on the first page, so paging up can only toast.
  game.Do("tap UIBossUpClick\nexpect 已经是第一页！\nwait 2");
  game.Do("tap UIBossNextClick\ntap UIBossNextClick\ntap UIBossNextClick\nexpect 已经是最后一页！");
  game.Do("tap UIBossCloseClick\ncall SysCaptureBossShow");
  // Closing and reopening keeps the page reached above instead of going back to the first.
  EXPECT_EQ(Game::Text("UIBossHeroNameTTF"), "剑仙无尘");
}

TEST(Capture, AHighLevelTakesTheLastPictureAndNoPowerIsNeverFull) {
  // Level 12 is beyond the last picture and is clamped to boss_level_10. The row states no power
  // need and the bag holds no kPower, and zero out of zero must not count as a full bar.
  const test::Tables tables{{"FlipHero", R"([{"ID": 1, "Itemtype": 9, "level": 12, "Proof_item": 10101}])"}};
  Game game(tables.Options());
  OpenWith(game, {{kFirstProof, 1}});
  EXPECT_THAT(Game::Images("UIBossLevelBgNode"), ElementsAre("ResIcon/boss_level_icon/boss_level_10.png"));
  EXPECT_FALSE(Game::Shown(kLevelComplete));
}

TEST(Capture, AnEmptyTableShowsAnEmptyScreen) {
  const test::Tables tables{{"FlipHero", "[]"}};
  Game game(tables.Options());
  OpenWith(game, {});
  // With no hero to show, the attack and paging buttons must do nothing harmful, and the screen
  // must still close.
  game.Do("expect 没有被困的英雄\ntap UIBossOPerateClick1\ntap UIBossNextClick\ntap UIBossCloseClick");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

// A new role starts with the first keepsake and fruit baskets, in place of the tasks that give them.
TEST(Capture, ALevelIsWonAndItsPrizeClaimedFromTheRealm) {
  std::string rewards;
  // getline stops at the first ']' and drops it, leaving the table open after its last row. The
  // text appended next starts with a comma and supplies the closing bracket. This holds only while
  // no row contains a ']' of its own.
  std::getline(std::ifstream("resources/data/Reward.json"), rewards, ']');
  rewards += R"(, {"ID": 9001, "Reward": 1, "Type": 3, "Num": 10101, "Max_num": 1, "Absolute": 1},
                  {"ID": 9002, "Reward": 1, "Type": 3, "Num": 10000, "Max_num": 5, "Absolute": 1}])";
  const test::Tables tables{{"Reward", rewards}};
  Game game(tables.Options());
  game.Do("run steps/new_player.play\ntap UISignInCloseClick\ncall SysCaptureBossShow");
  // Four visits are the upper limit; the loop ends as soon as the completion popup shows. If it
  // never does, closing the popup below fails the test.
  for (int visit = 0; visit < 4 && !Game::Shown(kLevelComplete); ++visit) {
    game.Do("tap UIBossOPerateClick1\ntap UIItemBoss1TanClick\nwait 0.3");
  }
  game.Do("tap UIItemBoss2CloseClick\nexpect /6");

  // Claiming the prize moves the bar on from a need of 6 to an empty one with a need of 4.
  game.Do("touch 490 154\ntap UIItemBossReceiveClick\ntap UIItemBoss1ReviceClick\nwait 0.3\nexpect 0/4");
  EXPECT_EQ(SysGetItemNum(3012), 1);
  EXPECT_FALSE(isItemExistOnBag(kSecondProof));
}

}  // namespace
}  // namespace game
