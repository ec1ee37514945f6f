/*
 * Plays the opening story through the game's driver and checks which picture is up, when the
 * battle comes and when the story counts as seen. The fixture opens the main page, and Open starts
 * a story for one model on a cleared screen. Taps and timed waits then move it on, while Pictures
 * reads the node tree and Seen reads the stored settings.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "native/seam.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kBattle = "ccbbattle/UIBattle";

class OpeningStory : public testing::Test {
 protected:
  OpeningStory() {
    game.OpenHeldMainPage();
    // The mark that a story was seen is kept under "cg_" and the player's name, so this name must
    // match the key in Seen.
    game.StubText("CSysGetMySelfName", "青衣客");
  }

  void Open(int model) {
    SysClearScreen();
    game.Do(fmt::format("stub CSysGetHeroModelID {}\ncall StartCgShow [1]", model));
    // Drops the calls recorded so far. Otherwise a test that opens several stories could find a
    // soldier of an earlier one at the index it checks.
    game.Sent();
  }

  void TapOn(int times) {
    for (; times > 0; --times) game.Do("tap UICgBgClick");
  }

  // The numbers of the visible pictures.
  static std::string Pictures() {
    // Text rather than one number: two pictures up at once read "12" and fail a comparison with
    // "2", and no picture reads "".
    std::string shown;
    for (int i = 1; i <= 6; ++i) {
      if (Game::Node(fmt::format("UICgbgStep{}", i))->Visible()) shown += std::to_string(i);
    }
    return shown;
  }

  static bool Seen() { return native::Settings().Get("cg_青衣客") == "true"; }

  Game game;
};

TEST_F(OpeningStory, LeftAloneItShowsFivePicturesALostBattleAndTheLastPicture) {
  Open(3024);
  // The check comes before the wait, so pictures 1 to 5 are looked at after 0, 4.05, 8.1, 12.15
  // and 16.2 seconds, and the last wait lets the fifth run out.
  for (const char* picture : {"1", "2", "3", "4", "5"}) {
    EXPECT_EQ(Pictures(), picture);
    game.Do("wait 4.05");
  }
  EXPECT_FALSE(game.Try("tap UIStartCgSkipClick"));
  // The length of the battle is not fixed here, so it is polled by the second. One that outlasts
  // 60 seconds fails the next check.
  for (int second = 0; second < 60 && Game::Shown(kBattle); ++second) game.Do("wait 1");
  EXPECT_THAT(Game::Screens(), ElementsAre("ccbbattle/UIStartMeiNv"));
  EXPECT_EQ(Pictures(), "6");
  EXPECT_TRUE(Game::Node("UICgBgSprite")->Visible());
  // The end of the battle is not enough: the story counts as seen once the sixth picture has had
  // its time too.
  EXPECT_FALSE(Seen());

  game.Do("wait 4.05");
  EXPECT_THAT(game.Sent(), testing::Contains("CSysNetGoods()"));
  EXPECT_TRUE(Seen());
}

TEST_F(OpeningStory, EachModelHasItsLayoutAndTeamAndAnyOtherGetsTheFirst) {
  const std::tuple<int, std::string, std::string> cases[] = {{3018, "UIStartXiYou", "fangzhang"},
                                                             {3024, "UIStartMeiNv", "qingshuang"},
                                                             {3030, "UIStartRead", "chijiang"},
                                                             {7, "UIStartXiYou", "fangzhang"}};
  for (const auto& [model, layout, leader] : cases) {
    Open(model);
    TapOn(5);
    // Five taps pass the five pictures and reach the battle. The second soldier created tells the
    // teams apart, and at() throws if there are fewer than two.
    EXPECT_THAT(game.Sent("CSysCreateSoldier").at(1), HasSubstr(leader));
    game.Do("tap UIBattleSkipClick");
    EXPECT_TRUE(Game::Shown("ccbbattle/" + layout));
    EXPECT_EQ(Pictures(), "6");
  }
}

TEST_F(OpeningStory, ATapGivesTheNextPictureItsFullTimeAndSkipEndsTheStory) {
  Open(3018);
  // The tap comes at 3 seconds and the check at 6.8. A timer left over from the first picture
  // would have fired at about 4 and brought up the third.
  game.Do("wait 3\ntap UICgBgClick\nwait 3.8");
  EXPECT_EQ(Pictures(), "2");
  game.Do("tap UIStartCgSkipClick\nwait 30");
  EXPECT_TRUE(Seen());
  EXPECT_THAT(game.Sent("CSysCreateSoldier"), IsEmpty());
}

TEST_F(OpeningStory, AScreenClearStopsIt) {
  Open(3018);
  SysClearScreen();
  // Longer than the five pictures take together, so a timer that survived the clear would show
  // itself.
  game.Do("wait 30");
  EXPECT_THAT(Game::Screens(), IsEmpty());
  EXPECT_FALSE(Seen());
}

}  // namespace
}  // namespace game
