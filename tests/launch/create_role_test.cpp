/*
 * Checks the screen on which a new player picks a figure and a name. Each test starts from the
 * held login menu and opens the screen with a successful login that has no role yet. The realm
 * stays silent, so its answers to a creation are called by hand and the tests see exactly which
 * requests went out.
 */
#include "engine/skeleton.h"
#include "launch/launch.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RoleScreen : public testing::Test {
 protected:
  RoleScreen() {
    OpenHeldMenu(game_);
    Open();
  }

  void Open() {
    game_.Do(R"(call ConnectLoginCallback [1, 0, "account", "password"])");
    // Drops what the login itself sent, so that the tests count only the role screen's calls.
    game_.Sent();
  }

  static std::vector<std::string> Animations() {
    std::vector<std::string> animations;
    for (const char* card : {"1", "2", "3"}) {
      const auto holder = Game::Node(std::string("mCreateRole") + card + "ArmatureLayer");
      // Casting to a reference throws if the first child is not a skeleton, so a changed layout
      // fails here and not with a wrong name.
      animations.push_back(dynamic_cast<engine::Skeleton&>(*holder->Children().front()).Animation());
    }
    return animations;
  }

  Game game_;
};

TEST_F(RoleScreen, CreatesTheLastPickAndKeepsItThroughARefusal) {
  // Types nothing into box 1, and the empty name is stopped before any request.
  game_.Do("type 1 \ntap CreatRoleClick\nexpect 昵称不能为空啊");
  EXPECT_THAT(game_.Sent(), IsEmpty());

  // Nine characters are typed and eight are sent. The answer 4 refuses the name but leaves the
  // screen open for another try.
  game_.Do("type 1 一二三四五六七八九\ntap CreatRoleClick\ncall ConnectCreatRoleCallback [4]");
  // The last tapped card wins: only the third plays its attack, and the figure sent changes from
  // 169 to 175.
  game_.Do("tap UICreatRole1CardClick\ntap UICreatRole3CardClick\nwait 3");
  EXPECT_THAT(Animations(), ElementsAre("fightstand", "fightstand", "attack"));
  game_.Do("type 1 青衣\ntap CreatRoleClick\ncall ConnectCreatRoleCallback [1]");
  EXPECT_THAT(game_.Sent(), ElementsAre(R"(CSysNetCreateRole(10086,"一二三四五六七八",169,"1"))",
                                        R"(CSysNetCreateRole(10086,"青衣",175,"1"))",
                                        R"(CSysNetEnterGame("s1.kestrune.example","21010"))"));
  EXPECT_FALSE(Game::Shown(kRoleScreen));
}

TEST_F(RoleScreen, TheDieRollsOnceAndNamesWhenItRests) {
  // The second tap falls into the running roll and is ignored, and the box keeps its text until
  // the die rests.
  game_.Do("type 1 x\ntap UICreatRoleRandomNameBtnClick\ntap UICreatRoleRandomNameBtnClick");
  EXPECT_THAT(game_.Sent("CSysPlayAction"), SizeIs(1));
  EXPECT_EQ(Game::Text("UICreatRoleNode"), "x");
  game_.Do("wait 1");
  EXPECT_NE(Game::Text("UICreatRoleNode"), "x");
}

TEST_F(RoleScreen, TheDieIsNotLeftBusyByAScreenClear) {
  // The screen is cleared in the middle of a roll. If the busy mark outlived it, the die on the
  // reopened screen would not answer.
  game_.Do("tap UICreatRoleRandomNameBtnClick\ncall ConnectServerCallback [6]\ntap UIBagBreakColseClick");
  Open();
  game_.Do("tap UICreatRoleRandomNameBtnClick");
  EXPECT_THAT(game_.Sent("CSysPlayAction"), SizeIs(1));
}

}  // namespace
}  // namespace test
