/*
 * Drives a running game with text commands and checks what must fail, and that the game lives
 * through it. Each test starts its own game, so nothing carries over.
 */
#include <fstream>

#include "playtest/temp_folder.h"
#include "support/game.h"

namespace {

TEST(Playtest, BadCommandsFailAndTheRunGoesOn) {
  test::Game game;
  for (const char* command :
       {"dance", "wait", "wait soon", "wait -1", "tap Nothing", "touch 1", "type 9 x", "hold maybe",
        "call QuitGameCallback {}", "stub CSysGetGoods {", "expect no such text", "run nowhere.play",
        "layout no/Such", "shot /no/such/folder/a.png"}) {
    EXPECT_FALSE(game.Try(command)) << command;
  }
  game.Do("expect 1.3.0");
}

TEST(Playtest, ACoveredControlCannotBeTapped) {
  test::Game game;
  // `expect tip` proves that the tip is on show, so the tap fails for being covered and not for a
  // missing button.
  game.Do("hold on\ncall UISysGoShopTipShow [\"tip\"]\nexpect tip");
  EXPECT_FALSE(game.Try("tap UIGoShopTipCloseClick")) << "it lies under the loading screen";
}

TEST(Playtest, ADamagedRealmIsReportedAndLeftAlone) {
  const playtest::TempFolder home;
  const std::string rubbish(5000, 'x');
  // The temporary stream closes here, so the file is complete before the game starts.
  std::ofstream(home.Path() / "realm.db") << rubbish;
  test::Game game({.home = home.Path()});
  game.Do("wait 1\nexpect realm.db\ntap SystemMessageBoxClick");
  std::ifstream file(home.Path() / "realm.db");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), rubbish);
}

}  // namespace
