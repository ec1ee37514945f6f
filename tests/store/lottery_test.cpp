/*
 * Tests the egg lottery from price labels to result popup. A draw sends a request and shakes the
 * egg until UIHeroEggCallBack brings a status and a JSON list of items; the egg then opens, and
 * one item or several lead to different popups. The harness plays the server's part through
 * Answer, and waits let the effects run out. The remaining tests cover answers that are unusable,
 * late or arrive after the screen was cleared.
 */
#include "core/features.h"
#include "core/globals.h"
#include "support/game.h"
#include "support/tables.h"

namespace game {
namespace {

using test::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kSingle = "ccbbag/UIHeroEggAward";
// Used for more than one item, not just for ten.
constexpr std::string_view kTen = "ccbbag/UIHeroEggTenAward";

class Lottery : public testing::Test {
 protected:
  Lottery() {
    game.OpenHeldMainPage();
    UISysHeroEggShow();
    game.Sent();
  }

  // Plays one whole draw. The wait outlasts the opening effect, because the popup or toast comes
  // only after it.
  void Draw(int status, std::string_view items) {
    game.Do("tap UIHeroEgg10Buy2Click");
    game.Answer("UIHeroEggCallBack", status, items);
    game.Do("wait 1.7");
  }

  // Rebate is a percentage: 75 * 90 / 100 gives 67.5. From ten thousand on, prices are shortened
  // and cut, not rounded: 12900 becomes 1.2万.
  const test::Tables tables{{"Shop", R"([{"Id": 1, "Number": 75, "Rebate": 90},
                                         {"Id": 6, "Number": 12900, "Rebate": 100}])"}};
  Game game{tables.Options()};
};

TEST_F(Lottery, PricesAreRebatedAndShortened) {
  EXPECT_EQ(Game::Text("UIHeroEggGem1NumTTF"), "67.5");
  EXPECT_EQ(Game::Text("UIHeroEggGem6NumTTF"), "1.2万");
}

TEST_F(Lottery, TheEggShakesUntilTheAnswerAndThenOpens) {
  game.Do("tap UIHeroEgg10Buy2Click\nwait 0.8");
  // The request goes out once, while the shake is started again each time it ends, twice within
  // 0.8 seconds.
  EXPECT_THAT(game.Sent("CSys"), ElementsAre("CSysNetLotteryDraw(5)", HasSubstr("RunEggMoveAction2"),
                                             HasSubstr("RunEggMoveAction2")));
  // While an answer is pending, neither a second draw nor closing the screen is possible.
  EXPECT_FALSE(game.Try("tap UIHeroEggBuy1Click"));
  EXPECT_FALSE(game.Try("tap UIHeroEggCloseClick"));

  game.Answer("UIHeroEggCallBack", 1, "[5047]");
  game.Do("wait 2");
  // One opening effect and no further shake: the answer has ended the loop.
  EXPECT_THAT(game.Sent("CSys"), ElementsAre(HasSubstr("RunEggOpenAction2")));
  EXPECT_EQ(Game::Text("UIHeroEggAwardAcquireTTF"), "龙女沧澜");
  EXPECT_THAT(Game::Images("Prize"), ElementsAre("slot.png", "level6.png", "longnv.png"));
  EXPECT_EQ(Game::Text("UIHeroEggAwardEgg5TTF"), "醉翁");

  // The encore button only leads back to the egg screen. It starts no draw by itself, hence the
  // empty list.
  game.Do("tap UIHeroEggAwardEncoreClick\ntap UIHeroEggCloseClick");
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_FALSE(Game::Shown("ccbbag/UIHeroEgg"));
}

TEST_F(Lottery, SeveralItemsFillTheSlotsInOrder) {
  // 999 is an unknown item. It keeps its place with a default picture, so 5013 still lands in the
  // third slot and the fourth stays blank.
  Draw(1, "[5007, 999, 5013]");
  EXPECT_EQ(Game::Text("UIHeroEggAwardAcquireEgg3TTF"), "渔女小鲤");
  EXPECT_THAT(Game::Images("Prize2"), Contains("default.png"));
  EXPECT_EQ(Game::Text("UIHeroEggAwardAcquireEgg4TTF"), "");
  game.Do("tap UIHeroEggAwardCloseClick");
  EXPECT_FALSE(Game::Shown(kTen));
}

TEST_F(Lottery, OtherAnswersOnlyToast) {
  // In order: a refusal that carries an item anyway, an empty list, broken JSON that counts as
  // empty, and eleven items, one more than the popup can hold.
  const struct {
    int status;
    std::string_view items;
    std::string toast;
  } cases[] = {{4, "[5007]", "您的背包已满"},
               {1, "[]", "没有抽到物品"},
               {1, "[5007,", "没有抽到物品"},
               {1, "[1,2,3,4,5,6,7,8,9,10,11]", "您获得了更多的物品请查看背包"}};
  for (const auto& [status, items, toast] : cases) {
    Draw(status, items);
    game.Do("expect " + toast + "\nwait 2");
    EXPECT_FALSE(Game::Shown(kSingle) || Game::Shown(kTen)) << items;
  }
  // An answer without an item list gives no toast either, but it must still end the draw so that
  // the screen can be closed.
  game.Do("tap UIHeroEggBuy1Click\ncall UIHeroEggCallBack [1]\nwait 1.7\nexpect-no 没有抽到物品");
  game.Do("tap UIHeroEggCloseClick");
}

TEST_F(Lottery, AnUnansweredDrawIsGivenUpAndItsLateAnswerIgnored) {
  // The limit lies at about 30 seconds: nothing at 29.5, the failure toast by 30.3.
  game.Do("tap UIHeroEggBuy1Click\nwait 29.5\nexpect-no 失败\nwait 0.8\nexpect 失败");
  game.Sent();
  game.Answer("UIHeroEggCallBack", 1, "[5007]");
  game.Do("wait 2");
  EXPECT_THAT(game.Sent("CSys"), IsEmpty());
  // The item from the late answer must not be kept and shown as the result of this new, still
  // unanswered draw.
  game.Do("tap UIHeroEggBuy1Click\nwait 3");
  EXPECT_FALSE(Game::Shown(kSingle));
}

TEST_F(Lottery, AScreenClearEndsTheDraw) {
  game.Do("tap UIHeroEggBuy1Click");
  // Clears the screen in the middle of a draw. The answer and both effect callbacks then arrive
  // with no egg screen left, and the old draw's time limit must not raise a failure on the
  // reopened one.
  SysClearScreen();
  game.Answer("UIHeroEggCallBack", 1, "[5007]");
  game.Do("call RunEggMoveActionCallBack\ncall RunEggOpenActionCallBack");
  UISysHeroEggShow();
  game.Do("wait 30.3\nexpect-no 失败");
  EXPECT_FALSE(Game::Shown(kSingle));
  Draw(1, "[5007]");
  EXPECT_TRUE(Game::Shown(kSingle));
}

}  // namespace
}  // namespace game
