/*
 * Takes one soldier through an attack, a recoil and a fatal hit, and checks where he stands and
 * when each action reports its end. Noting gives an action a callback that adds a letter to a
 * shared string, which thus shows both how often and in what order the actions ended.
 */
#include "local/soldier.h"

#include "core/globals.h"
#include "support/game.h"

namespace local {
namespace {

using engine::Vec2;

constexpr Vec2 kHome{100, 100};
constexpr Vec2 kPoint{500, 100};

class SoldierTest : public testing::Test {
 protected:
  SoldierTest() {
    game.OpenHeldMainPage();
    const Soldier::Look look{.title = "剑客", .model = "qingshuang", .max_hp = 50, .hp = 50};
    soldier = game::g_GameLayer->AddChild(Soldier::Create(look, kHome, std::make_shared<Battlefield>()));
  }

  std::function<void()> Noting(char action) {
    return [this, action] { ends += action; };
  }

  test::Game game;
  engine::Handle<Soldier> soldier;
  std::string ends;
};

TEST_F(SoldierTest, RunsToThePointStrikesAndComesHome) {
  soldier->Attack(kPoint, Noting('a'));
  // The strike ends the action while he is still at the point. The way home follows without a
  // second report.
  game.Do("wait 0.65");
  EXPECT_EQ(soldier->Position(), kPoint);
  EXPECT_EQ(ends, "a");
  game.Do("wait 1");
  EXPECT_EQ(soldier->Position(), kHome);
  EXPECT_EQ(ends, "a");
}

TEST_F(SoldierTest, AnActionThatIsCutShortStillEndsOnceInALaterFrame) {
  soldier->Attack(kPoint, Noting('a'));
  game.Do("wait 0.2");
  soldier->Recoil(Noting('h'));
  // The attack is cut short inside Recoil, but its callback must not run from there. It comes in a
  // later frame, ahead of the recoil's own.
  EXPECT_EQ(ends, "");
  game.Do("wait 3");
  EXPECT_EQ(ends, "ah");
  EXPECT_EQ(soldier->Position(), kHome);
}

TEST_F(SoldierTest, FallsOutOfSightBeforeAFatalHitEnds) {
  soldier->Recoil(Noting('h'));
  // With 50 points left, 80 is fatal, yet the full number is shown. The recoil begun before it now
  // ends only after the fall: not at 0.6 seconds, but by 1.1.
  soldier->LoseBlood(80, false);
  game.Do("expect -80\nwait 0.6");
  EXPECT_EQ(ends, "");
  game.Do("wait 0.5\nexpect-no -80");
  EXPECT_EQ(ends, "h");
  EXPECT_EQ(soldier->Opacity(), 0);
}

}  // namespace
}  // namespace local
