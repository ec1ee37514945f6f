// Shows every screen well filled, and holds it to the rules of the look. With KESTRUNE_GALLERY set to a
// folder it leaves a picture of each there; see tools/gallery.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "gallery/blemishes.h"
#include "playtest/temp_folder.h"
#include "support/game.h"
#include "support/screens.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr int kLands = 6;
constexpr int kStagesInALand = 10;
constexpr int kStoryPictures = 5;
// The battle draws its ground by lot. The gallery shows each with the foes that suit it.
constexpr std::array<int, kLands> kGroundOfLand{1, 2, 1, 3, 4, 5};

using Layouts = std::set<std::string>;

std::string Read(const fs::path& file) {
  // A file that cannot be opened reads as an empty string, without an error.
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The layouts that are a popup or cover the screen.
Layouts ScreenLayouts() {
  Layouts layouts;
  // The path is relative, as are those of the SQL and the step files, so the test has to run from
  // the folder that holds them.
  for (const auto& entry : fs::recursive_directory_iterator("resources")) {
    const fs::path& file = entry.path();
    if (file.extension() != ".xml" || file.stem() == "style") continue;
    const std::string xml = Read(file);
    // Looks for plain text and does not parse the XML, so a layout that writes its attribute with
    // other quotes or spaces is not found.
    for (const char* mark : {"kit/popup", "kit/screen", "block=\"true\"", "class=\"dim\""}) {
      if (xml.find(mark) != std::string::npos) {
        // Turns resources/ccblogin/UIMask.xml into ccblogin/UIMask, the form of Layout::Path(), by
        // which Snap strikes it off.
        layouts.insert(file.lexically_relative("resources").replace_extension());
      }
    }
  }
  layouts.erase("ccblogin/UIMask");  // it draws nothing
  return layouts;
}

// One run of the game, which strikes the layouts that it shows off a list.
class Tour {
 public:
  explicit Tour(Layouts& unseen, std::string channel = "1")
      : unseen_(unseen), game_({.home = home_.Path(), .channel = std::move(channel)}) {}

  void Do(std::string_view commands) { game_.Do(commands); }
  bool Try(std::string_view command) { return game_.Try(command); }

  // The game hears of it as of a change made in another window.
  void ChangeRealm(const std::string& sql) {
    // Opens the file without the right to create it, so the game must have made its database
    // before; otherwise this throws. The connection closes at the end of the statement, before the
    // game is given time to notice.
    SQLite::Database((home_ / "realm.db").string(), SQLite::OPEN_READWRITE).exec(sql);
    Do("wait 6");
  }

  void EnterAsVeteran() {
    // The account has to exist before the script can furnish it.
    Do(fmt::format("run {}", kAtMainPage));
    ChangeRealm(Read("tests/gallery/veteran.sql"));
  }

  // This very frame.
  void Snap(std::string_view name) {
    // Strikes off whatever layouts are showing, not just the one that the picture is named for,
    // and does so whether or not a picture is taken.
    for (const auto& layout : playtest::Showing<engine::Layout>()) unseen_.erase(layout->Path());
    if (const char* folder = std::getenv("KESTRUNE_GALLERY")) Do(fmt::format("shot {}/{}.png", folder, name));
  }

  // What the commands lead to, once its entrance has played.
  void Inspect(std::string_view name, std::string_view commands) {
    SCOPED_TRACE(name);
    Do(fmt::format("{}\nwait 1.2", commands));
    Snap(name);
    const auto found = Blemishes();
    // An expectation and not an assertion, so that one blemish does not keep the later screens
    // from being looked at.
    EXPECT_TRUE(found.empty()) << fmt::format("on {}: {}", name, fmt::join(found, "; "));
  }

  void InspectCatalogue(std::string_view start) {
    for (const ScreenVisit& screen : AllScreens()) {
      if (screen.start != start) continue;
      Inspect(screen.name, screen.reach + '\n' + screen.open);
      // Goes back to where the catalogue's entries start from, since the next one's commands count
      // on it.
      Do(screen.close + '\n' + screen.leave + "\nwait 4");
    }
  }

 private:
  // Shared by all the tours, so that each strikes off what the ones before it have not shown.
  Layouts& unseen_;
  // Must stay above the game, which is built from its path and has to be gone before the folder is
  // removed.
  playtest::TempFolder home_;
  Game game_;
};

void BeforeEntering(Tour tour) {
  // Taken before any command has run.
  tour.Snap("start_up");
  tour.Do(fmt::format("run {}", kAtLoginMenu));
  tour.InspectCatalogue(kAtLoginMenu);
}

void ThroughAChannel(Tour tour) {
  tour.Inspect("channel_login", fmt::format("run {}\ntap UILoginMenuStartGameClick", kAtLoginMenu));
}

void InTheGame(Tour tour) {
  tour.EnterAsVeteran();
  tour.InspectCatalogue(kAtMainPage);
}

// Tabs and results, which the catalogue does not count as screens.
void FurtherPages(Tour tour) {
  tour.EnterAsVeteran();
  // From here on each step sets out from the page that the last one left open. Adding, dropping or
  // moving a step means mending the closing taps of its neighbours.
  tour.Inspect("shop_diamonds", "tap UIItemMenuActiveShopClick\ntap UIShopDiamondsClick");
  tour.Inspect("shop_groceries", "tap UIShopGroceriesClick");
  tour.Do("tap UIAccountShopCloseClick\ntap UIItemMenuSystemHeroClick");
  tour.Inspect("equipment_worn", "tap UIItemRoleattributeWeapon5Click");
  tour.Do("tap UIItemEquipmentCloseClick\ntap UIBagFosterClick\ntap UIItemCultivateGoldCultureClick");
  tour.Inspect("bag_cultivation_rolled", "tap UIGameTipConfirmClick\nwait 3");
  tour.Do("tap UIItemCultivateSaveClick\nwait 4\ntap UIBagMenuCloseClick\ntap UIItemMenuSystemCombingClick");
  tour.Inspect("combining_result", "tap UIAlchemyRoomEquipmentClick\ntap UIAlchemyRoomCombingClick\nwait 3");
  tour.Do("tap UIAlchemyRoomCloseClick\nskip 260000\ncall ConnectEnterGameCallback [1]\nwait 0.5");
  tour.Inspect("sign_in_later", "tap UISignInGetClick\nwait 4\ntap UIItemMenuActiveRewardClick");
  tour.Do("tap UISignInCloseClick\ntap UIItemMenuActivePathClick\ntap UICopy1Click");
  tour.Inspect("sweep_result", "tap UIStageItemSweepClick 10\ntap UIMopupClick\nwait 8");
  tour.Do(R"(tap UIMopupCloseClick
tap UIStageCloseClick
tap UICopyCloseClick
wait 3)");
  // Over what was open before the line came.
  const std::string broadcast = "call UIChatCallBack [1, 0, \"\", \"恭喜青衣客获得了龙女沧澜！\"]\nwait 0.6";
  tour.Inspect("marquee", broadcast);
  // The later steps wait first, then open their page and only then send the line again, so that
  // the bar always comes down over a page that is already there.
  tour.Inspect("marquee_friends", "wait 6\ntap UIFriendChooseClick\nwait 1\n" + broadcast);
  tour.Inspect("marquee_sign_in",
               "wait 6\ntap UIFriendChooseClick\nwait 1\ntap UIItemMenuActiveRewardClick\n" + broadcast);
  tour.Inspect("marquee_bag", "wait 6\ntap UISignInCloseClick\ntap UIItemMenuSystemHeroClick\n" + broadcast);
  tour.Inspect("marquee_eggs",
               "wait 6\ntap UIBagMenuCloseClick\ntap UIItemMenuActiveHeroEggClick\n" + broadcast);
}

// Where the lists are still empty.
void NewPlayer(Tour tour) {
  // Skips the veteran's script, so the bag, the friends and the chat appear as a fresh account has
  // them.
  tour.Do("run steps/new_player.play\ntap UISignInCloseClick\ntap SceneNpcClick 101");
  tour.Inspect("new_main_page", "run steps/accept_from_npc.play\nwait 3");
  tour.Inspect("new_tasks", "tap UIItemMenuFunctionTaskClick\ntap UITaskOwnClick");
  tour.Inspect("new_bag", "tap UITaskCloseClick\ntap UIItemMenuSystemHeroClick");
  tour.Inspect("new_bag_souls", "tap UIBagMuhonClick");
  tour.Inspect("new_bag_inlay", "tap UIBagInlayClick");
  tour.Inspect("new_formation", "tap UIBagMenuCloseClick\ntap UIItemMenuSystemFormationClick");
  tour.Inspect("new_stages", "tap UIFormationCloseClick\ntap UIItemMenuActivePathClick\ntap UICopy1Click");
  tour.Inspect("new_chat", "tap UIStageCloseClick\ntap UICopyCloseClick\ntap UIItemMenuChatBtnClick");
  tour.Inspect("new_friends", "tap UIChatLCloseClick\ntap UIFriendChooseClick");
}

void Story(Tour tour) {
  tour.Do("run steps/held_main_page.play\ncall StartCgShow [1]");
  // The call has already put up the first picture, so the first tap leads to the second. One more
  // tap after the last picture leads into a battle, which is skipped for the closing view.
  for (int picture = 2; picture <= kStoryPictures; ++picture) {
    tour.Inspect(fmt::format("story_{}", picture), "tap UICgBgClick");
  }
  tour.Inspect("story_end", "tap UICgBgClick\nwait 1\ntap UIBattleSkipClick");
}

void FightTheCaptain(Tour& tour, int land) {
  // Stages are numbered on through the lands, so that of land 3 is 3 * 10 = 30, its last.
  tour.Do(fmt::format("tap UIStageItemClick {}\nwait 0.2", land * kStagesInALand));
  const auto ground = Game::Node("UIBattleBg").As<engine::Button>();
  // Leaves only this function when it fails; the walk through the lands goes on.
  ASSERT_TRUE(ground);
  // Replaces the drawn ground before the picture is taken. Lands count from 1 and the array from
  // 0: land 4 reads entry 3 and gets zhandou3.png.
  ground->SetImages({fmt::format("zhandou{}.png", kGroundOfLand.at(land - 1)), {}, {}});
  tour.Do("wait 1.6");
  // Takes the picture without looking for blemishes, as the fight is still moving.
  tour.Snap(fmt::format("battle_{}", land));
  tour.Do("tap UIBattleSkipClick\nwait 2");
  // Either outcome will do. The second tap is tried only if there was no victory to close.
  EXPECT_TRUE(tour.Try("tap UIBattleWinFinishClick") || tour.Try("tap UIBattleLoseFinishClick"));
}

void Lands(Tour tour) {
  tour.EnterAsVeteran();
  // Stage 60 is the last of the sixth land, 6 * 10, so the captain of each land can be reached.
  tour.ChangeRealm("UPDATE roles SET stage = 60, cleared = 59 WHERE account IS NOT NULL");
  for (int land = 1; land <= kLands; ++land) {
    tour.Inspect(fmt::format("map_{}", land),
                 fmt::format("call OnEventTransportCallBack [1, {}]\nwait 2", land));
    tour.Inspect(fmt::format("map_{}_east", land), "touch 700 100\nwait 3\ntouch 700 100\nwait 1");
    tour.Inspect(fmt::format("stages_{}", land),
                 fmt::format("tap UIItemMenuActivePathClick\ntap UICopy{}Click", land));
    FightTheCaptain(tour, land);
    tour.Do("wait 4\ntap UIStageCloseClick\ntap UICopyCloseClick");
  }
}

TEST(Gallery, ShowsEveryScreenWithoutABlemish) {
  // Starts with every layout that needs showing. What no walk has struck off by the end fails the
  // test by name.
  Layouts unseen = ScreenLayouts();
  for (const auto walk : {BeforeEntering, InTheGame, FurtherPages, NewPlayer, Story, Lands}) {
    // Each walk owns its tour, so its game and home folder are gone before the next begins, and no
    // walk depends on what another did.
    walk(Tour(unseen));
  }
  // Stands outside the loop because its tour needs a channel of its own.
  ThroughAChannel(Tour(unseen, "qihoo360"));
  EXPECT_THAT(unseen, testing::IsEmpty()) << "add them to tests/support/screens.cpp";
}

}  // namespace
}  // namespace test
