/*
 * Checks signing in from the login menu: accounts typed by hand, channels that sign in for the
 * player, and what is kept on disk for the next start. The Visits tests start several games one
 * after another over one home folder, so only files carry a login from one to the next. The others
 * hold the realm and call its answers by hand, to see what is sent, stored and shown. The account
 * in use is a global that outlives a game, which lets a test compare users after the game has
 * ended.
 */
#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "core/globals.h"
#include "core/settings.h"
#include "launch/launch.h"
#include "playtest/temp_folder.h"

namespace test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

// The waits give the realm time to answer, first to the login that brings up the role screen and
// then to the creation.
constexpr const char* kCreateRole = "wait 0.5\ntap CreatRoleClick\nwait 0.5";

// The name that steps/new_player.play registers, with another password.
constexpr const char* kRegisterTakenNameWrongly = R"(run steps/login_menu.play
                                                   tap UILoginMenuAccountBtnClick
                                                   tap UIAccountLoginRegisterClick
                                                   type 1 traveller
                                                   type 2 guesswork
                                                   type 3 guesswork
                                                   tap UIAccountRegisterFinishBtnClick
                                                   wait 0.5
                                                   expect 密码错误，请重新输入)";

// One machine, on which the game is started several times.
class Visits : public testing::Test {
 protected:
  // Each game built from these options shares the folder. A test that changes the profile gets
  // another saved login in the same home.
  Visits() { options_.home = home_.Path(); }

  static void ExpectEntered(Game& game) {
    game.Do("wait 0.5");
    // Used as the sign of having entered the game. Reading the calls empties them, so a test that
    // needs the login call has to take it before this.
    EXPECT_THAT(game.Sent(), Contains("CSysNetGoods()"));
  }

  // Looks for the secret as plain bytes in each file below the home, so it shows that nothing was
  // written in the clear, not that nothing was stored.
  void ExpectInNoFile(const std::string& secret) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options_.home)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(file), {});
      EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path();
    }
  }

  // Signs in twice by `taps`, creating a role the first time. Returns the channel's user id.
  std::string VisitTwice(std::string_view taps) {
    for (const bool first : {true, false}) {
      // Lives for one round only, so the second visit has nothing but the files to go by. That
      // visit creates no role, so it enters only if it comes back as the same user.
      Game game(options_);
      game.Do("run steps/login_menu.play");
      game.Do(taps);
      if (first) game.Do(kCreateRole);
      ExpectEntered(game);
    }
    return game::gTempAccount;
  }

  playtest::TempFolder home_;
  playtest::Options options_;
};

TEST_F(Visits, AReturningPlayerNeedsOnlyStart) {
  // The temporary game ends with this statement, so the files are searched after it has closed.
  Game(options_).Do("run steps/new_player.play");
  ExpectInNoFile("peachblossom");

  Game game(options_);
  game.Do("run steps/login_menu.play\ntap UILoginMenuStartGameClick");
  ExpectEntered(game);
}

TEST_F(Visits, RegisteringATakenNameDoesNotOpenItsAccount) {
  Game(options_).Do("run steps/new_player.play");

  // Another profile in the same home has no saved login of its own, so the wrong password is all
  // that it can offer.
  options_.profile = "intruder";
  Game game(options_);
  game.Do(kRegisterTakenNameWrongly);
  // The screen list is exact: the register screen stays under the toast, and nothing of the game
  // has opened behind it.
  EXPECT_THAT(Game::Screens(), ElementsAre("ccblogin/UIAccountRegister", kToast));
}

TEST_F(Visits, AFailedLoginLeavesTheSavedLoginAlone) {
  Game(options_).Do("run steps/new_player.play");
  // Only the password box is typed into, so the account stays as the screen filled it in.
  const std::string at_the_login_screen = R"(run steps/login_menu.play
                                             tap UILoginMenuAccountBtnClick
                                             type 2 guesswork
                                             tap UIAccountLoginFinishBtnClick
                                             tap UILoginMenuStartGameClick
                                             wait 0.5
                                             expect 密码错误，请重新输入)";
  // Once by registering the taken name and once by logging in. Both rounds use the login saved at
  // the start, so the first failure must not spoil it for the second either.
  for (const std::string& wrong : {std::string(kRegisterTakenNameWrongly), at_the_login_screen}) {
    Game(options_).Do(wrong);
    Game game(options_);
    game.Do("run steps/login_menu.play\ntap UILoginMenuStartGameClick");
    ExpectEntered(game);
  }
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Empty(const std::filesystem::path& folder) {
  // Removes what is in the folder but not the folder itself, which the options still name as the
  // home.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

// As a disk error or a restored backup without its key leaves it. Start says so and opens the login screen,
// and the file stays as it is until a login is accepted.
TEST_F(Visits, ASavedLoginThatCannotBeReadIsToldAndKeptUntilTheNextLogin) {
  const std::filesystem::path profile = home_ / "profiles/default";
  // An fstream opened by default does not truncate, so "flip" overwrites the four bytes from 30 to
  // 33 and the file keeps its length. The second case leaves the file whole and takes its key
  // away.
  const std::map<std::string_view, std::function<void()>> spoilers{
      {"damaged", [&] { std::fstream(profile / "credentials.sealed").seekp(30) << "flip"; }},
      {"without its key", [&] { std::filesystem::remove(profile / "credentials.key"); }},
  };
  for (const auto& [spoiled, spoil] : spoilers) {
    SCOPED_TRACE(spoiled);
    // Each kind of damage starts from a fresh first run, including a new key.
    Empty(home_.Path());
    Game(options_).Do("run steps/new_player.play");
    spoil();
    // Taken after the damage, to show later that the game left the unreadable file exactly so.
    const std::string sealed = Contents(profile / "credentials.sealed");
    {
      Game game(options_);
      game.Do("run steps/login_menu.play");
      game.Sent();
      // The second text must not appear, since it would mean that an empty account had been
      // offered to the realm. The check of the sent calls below says the same.
      game.Do("tap UILoginMenuStartGameClick\nwait 0.5\nexpect 保存的登录信息无法读取\nexpect-no 账号不存在");
      EXPECT_TRUE(Game::Shown("ccblogin/UIAccountLogin"));
      EXPECT_THAT(game.Sent(), IsEmpty());
      // Compared inside EXPECT_TRUE so that a failure does not print the file's binary contents.
      EXPECT_TRUE(Contents(profile / "credentials.sealed") == sealed);
      game.Do(R"(type 1 traveller
                 type 2 peachblossom
                 tap UIAccountLoginFinishBtnClick
                 tap UILoginMenuStartGameClick)");
      ExpectEntered(game);
    }
    // A further start proves that the accepted login replaced the file with one that can be read.
    Game game(options_);
    game.Do("run steps/login_menu.play\ntap UILoginMenuStartGameClick");
    ExpectEntered(game);
  }
}

TEST_F(Visits, TheQihooChannelSignsInThroughItsSheet) {
  options_.channel = "qihoo360";
  const std::string id = VisitTwice("tap UILoginMenuStartGameClick\nwait 4\ntap SandboxLoginConfirmClick");
  // The channel's user id is 32 lowercase hex digits, and like a password it must not lie in a
  // file in the clear.
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  ExpectInNoFile(id);
}

// Nothing is saved before the realm answers. A saved user that cannot be read is told once, and the next
// Start comes in as a new user, whose login then replaces the file.
TEST_F(Visits, UnderMiguOnlyAnAcceptedLoginIsSaved) {
  options_.payment = 8;
  {
    // The realm is held, so the registration goes out and is never answered. Neither key may hold
    // anything at that point.
    Game game(options_);
    OpenHeldMenu(game);
    game.Do("tap UILoginMenuStartGameClick");
    EXPECT_THAT(game.Sent(), ElementsAre(StartsWith("CSysNetRegisterGame")));
    EXPECT_EQ(game::LoadCredential(game::kUserDataAccount), "");
    EXPECT_EQ(game::LoadCredential("KeyOfMacAddrFromServer"), "");
  }
  const std::string first = VisitTwice("tap UILoginMenuStartGameClick");

  const std::filesystem::path sealed = home_ / "profiles/default/credentials.sealed";
  // The stream is a temporary, closed and flushed by the end of the statement, so the snapshot
  // below includes the change.
  std::fstream(sealed).seekp(30) << "flip";
  const std::string spoiled = Contents(sealed);
  Game game(options_);
  game.Do("run steps/login_menu.play");
  game.Sent();
  // The first Start only tells the player and sends nothing, and the file stays as it was.
  game.Do("tap UILoginMenuStartGameClick\nexpect 保存的登录信息无法读取");
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Do("wait 0.5");
  EXPECT_TRUE(Contents(sealed) == spoiled);
  game.Do("tap UILoginMenuStartGameClick");
  // Both calls are in by now, but the login has no answer yet, so the file must still be the
  // damaged one. Only after the wait has the realm accepted it and the file been replaced.
  EXPECT_THAT(game.Sent(), ElementsAre(StartsWith("CSysNetRegisterGame"), StartsWith("CSysNetLoginGame")));
  EXPECT_TRUE(Contents(sealed) == spoiled) << "replaced before the login was answered";
  game.Do("wait 0.5");
  // The role screen and the differing account show a new user, since the one from before already
  // had a role.
  EXPECT_TRUE(Game::Shown(kRoleScreen));
  EXPECT_NE(game::gTempAccount, first);
  EXPECT_EQ(game::LoadCredential("KeyOfMacAddrFromServer"), game::gTempAccount);
  EXPECT_FALSE(Contents(sealed) == spoiled);
}

TEST_F(Visits, TheQihooChannelSaysSoOfAnUnreadableLoginAndOpensItsSheet) {
  options_.channel = "qihoo360";
  const std::string taps = "tap UILoginMenuStartGameClick\nwait 4\ntap SandboxLoginConfirmClick";
  const std::string first = VisitTwice(taps);
  std::fstream(home_ / "profiles/default/credentials.sealed").seekp(30) << "flip";
  Game game(options_);
  // Unlike the payment 8 case, one Start is enough: the message comes and the sheet opens too, so
  // no second tap follows.
  game.Do("run steps/login_menu.play\ntap UILoginMenuStartGameClick\nexpect 保存的登录信息无法读取");
  game.Do("wait 4\ntap SandboxLoginConfirmClick\nwait 0.5");
  EXPECT_TRUE(Game::Shown(kRoleScreen));
  EXPECT_NE(game::gTempAccount, first);
}

TEST_F(Visits, UnderMiguEachProfileIsItsOwnUser) {
  options_.payment = 8;
  // The detour through the account button must lead to the same user as Start alone.
  const std::string first = VisitTwice("tap UILoginMenuAccountBtnClick\ntap UILoginMenuStartGameClick");
  ExpectInNoFile(first);

  options_.profile = "second";
  options_.seed += 1;  // for another random name
  EXPECT_NE(VisitTwice("tap UILoginMenuStartGameClick"), first);
}

// Each way of registering sends its own form, and the login that the answer brings names the channel. Channel
// 7, since the server's number is 1.
TEST_F(Visits, EachChannelRegistersInItsOwnFormAndTheLoginNamesIt) {
  // Part of each registration whatever the channel, so it is kept out of the cases.
  const std::string contact = R"("player@kestrune.example","12025550100")";
  // One way of registering: the options that choose it, the taps that carry it out, and the
  // registration call expected. The name is how the login call shows the account, which is "***"
  // where the channel made it.
  const struct {
    std::string channel;
    int payment;
    std::string taps;
    std::string registration;
    std::string name;
  } cases[] = {
      {"7", 0,
       "tap UILoginMenuAccountBtnClick\ntap UIAccountLoginRegisterClick\ntype 1 wayfarer\ntype 2 plum66\n"
       "type 3 plum66\ntap UIAccountRegisterFinishBtnClick",
       R"(CSysNetRegisterGame("wayfarer","***",)" + contact + R"(,"appstore","mac","隼符传"))", "wayfarer"},
      {"qihoo360", 0, "tap UILoginMenuStartGameClick\nwait 4\ntap SandboxLoginConfirmClick",
       R"(CSysNetRegisterGame("***","***",)" + contact + R"(,"qihoo360","mac","隼符传"))", "***"},
      {"7", 8, "tap UILoginMenuStartGameClick",
       R"(CSysNetRegisterGame("***","***",)" + contact + R"(,"7","mac","Kestrune"))", "***"},
  };
  for (const auto& [channel, payment, taps, registration, name] : cases) {
    options_.channel = channel;
    options_.payment = payment;
    // Gives "7-0", "qihoo360-0" and "7-8", so no case finds the login that an earlier one saved
    // and each has to register.
    options_.profile = fmt::format("{}-{}", channel, payment);
    Game game(options_);
    game.Do("run steps/login_menu.play");
    game.Sent();
    game.Do(taps + "\nwait 0.5");
    // Exactly two calls in this order. The login repeats the name and puts the channel after the
    // hidden password, so channel 7 with payment 0 ends in "wayfarer","***","7","appstore","1".
    EXPECT_THAT(game.Sent(),
                ElementsAre(registration, fmt::format(R"(CSysNetLoginGame(0,"192.168.0.100","{}","***","{}",)"
                                                      R"("appstore","1"))",
                                                      name, channel)));
    EXPECT_TRUE(Game::Shown(kRoleScreen)) << registration;
  }
}

// The shortest password that the boxes take, at the realm, and from the stored account in a later run.
TEST_F(Visits, ASixCharacterPasswordRegistersAndLogsIn) {
  {
    // The first game is closed before the second starts, so the password of six has to survive
    // being stored.
    Game game(options_);
    game.Do(R"(run steps/login_menu.play
               tap UILoginMenuAccountBtnClick
               tap UIAccountLoginRegisterClick
               type 1 wayfarer
               type 2 plum66
               type 3 plum66
               tap UIAccountRegisterFinishBtnClick)");
    game.Do(kCreateRole);
    ExpectEntered(game);
  }
  Game game(options_);
  game.Do("run steps/login_menu.play");
  game.Sent();
  game.Do("tap UILoginMenuStartGameClick\nwait 0.5");
  const auto sent = game.Sent();
  // The calls are kept in a variable because reading them empties the list, and both checks need
  // the same one.
  EXPECT_THAT(sent, Contains(R"(CSysNetLoginGame(0,"192.168.0.100","wayfarer","***","mac","appstore","1"))"));
  EXPECT_THAT(sent, Contains("CSysNetGoods()"));
}

TEST(AccountScreens, BadInputGetsItsToastAndGoesNoFurther) {
  struct Case {
    const char *account, *password, *repeated, *toast;
  };
  Game game;
  OpenHeldMenu(game);
  game.Do("tap UILoginMenuAccountBtnClick");
  // Each input fails at one more check than the last. "abcde" is refused for its account although
  // its password is short as well, and "12345" for its length although the repeat differs. 侠客
  // passes where five letters do not: it is two characters, but six bytes in UTF-8.
  for (const Case& c : {Case{"abcde", "1", "2", "帐号过短"}, Case{"侠客", "12345", "2", "密码过短"},
                        Case{"侠客", "123456", "123457", "两次密码输入不一致"}}) {
    game.Do(fmt::format(R"(tap UIAccountLoginRegisterClick
                           type 1 {}
                           type 2 {}
                           type 3 {}
                           tap UIAccountRegisterFinishBtnClick
                           expect {}
                           tap UIAccountCloseBtnClick)",
                        c.account, c.password, c.repeated, c.toast));
  }
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_EQ(game::gTempAccount, "");
}

TEST(AccountScreens, FinishTakesTheAccountAndLeavesLoggingInToStart) {
  Game game;
  OpenHeldMenu(game);
  // Sixteen letters are typed and twelve are kept, both in the call and when the screen is opened
  // again, where the password shows as six stars.
  game.Do(
      "tap UILoginMenuAccountBtnClick\ntype 1 abcdefghijklmnop\ntype 2 secret\ntap "
      "UIAccountLoginFinishBtnClick");
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Do("tap UILoginMenuStartGameClick\ntap UILoginMenuAccountBtnClick");
  EXPECT_THAT(
      game.Sent(),
      ElementsAre(R"(CSysNetLoginGame(0,"192.168.0.100","abcdefghijkl","***","mac","appstore","1"))"));
  EXPECT_THAT(Game::Text("UIAccountLoginNode"), HasSubstr("abcdefghijkl******"));
}

TEST(LoginAnswer, ARefusalAfterARetryBringsTheMenuBack) {
  Game game;
  OpenHeldMenu(game);
  // The answer 6 makes the game log in again, once for each, and leaves no screen up while it
  // waits. The 5 is final and has to bring the menu back.
  game.Do("call ConnectLoginCallback [6]\ncall ConnectLoginCallback [6]");
  EXPECT_THAT(game.Sent(), testing::AllOf(SizeIs(2), Each(StartsWith("CSysNetLoginGame"))));
  EXPECT_THAT(Game::Screens(), IsEmpty());

  game.Do("call ConnectLoginCallback [5]");
  EXPECT_THAT(Game::Screens(), ElementsAre(kMenu, kToast));
}

TEST(LoginAnswer, OnlyASuccessStoresAnything) {
  Game game;
  OpenHeldMenu(game);
  // The answer carries an account and a password, but 7 is a refusal, so neither they nor the
  // server may be stored.
  game.Do(R"(call ConnectLoginCallback [7, 0, "nobody", "nothing"])");
  EXPECT_EQ(game::LoadCredential(game::kUserDataAccount), "");
  EXPECT_EQ(game::SysLoadLastLoginServer(), "");

  game.Do(R"(call ConnectLoginCallback [1, 2, "somebody", "something"])");
  EXPECT_EQ(game::LoadCredential(game::kUserDataAccount), "somebody");
  EXPECT_EQ(game::SysLoadLastLoginServer(), "1");
  EXPECT_TRUE(Game::Shown(kMenu)) << "an unknown role state leaves the screens alone";
}

TEST(QihooMenu, IsRebuiltByOneTimerThatOutlivesAClearButNotALogin) {
  playtest::Options options;
  options.channel = "qihoo360";
  Game game(options);
  OpenHeldMenu(game);
  // Taken as the baseline, so that a second rebuild timer started by the answers below would show
  // as a higher count.
  const int timers = game::Timers().Count();
  game.Do("call ConnectLoginCallback [4]\ncall ConnectLoginCallback [6]");
  EXPECT_EQ(game::Timers().Count(), timers);
  // Just past the delay of the rebuild. The 6 cleared the screens, and the timer still has to
  // bring the menu back.
  game.Do("wait 3.1");
  EXPECT_THAT(Game::Screens(), ElementsAre(kMenu));

  // The wait is longer than the rebuild's delay, so a timer left over from before would have put
  // the menu on top of the role screen.
  game.Do("call ConnectLoginCallback [1, 0, \"a\", \"b\"]\nwait 4");
  EXPECT_THAT(Game::Screens(), ElementsAre(kRoleScreen));
}

TEST(QihooMenu, AnAnswerGivenInTheLayersPlaceEndsItsLoadingAndItsSheet) {
  playtest::Options options;
  options.channel = "qihoo360";
  Game game(options);
  // The realm is held before the version check, so each stage up to the menu is called by hand. In
  // the raw string the backslashes are kept and reach the script, where they escape the quotes of
  // the inner JSON.
  game.Do(R"(hold on
             call ConnectVersionCallback ["{\"StatusCode\":0}"]
             call ProgressLoadFinishCallBack
             tap UISysNotesCloseClick
             wait 1
             tap UILoginMenuAccountBtnClick
             call AutoRegisterLoginCallback [0]
             call ConnectLoginCallback [1, 0]
             tap CreatRoleClick)");
  // Had the loading screen or the sheet stayed, it would be in this list as well.
  EXPECT_THAT(Game::Screens(), ElementsAre(kRoleScreen));
}

TEST(QihooMenu, CancellingTheSheetRegistersNobody) {
  playtest::Options options;
  options.channel = "qihoo360";
  Game game(options);
  OpenHeldMenu(game);
  // The player is told that no authorization came, and the cancelled sheet must lead to no
  // registration at all.
  game.Do("tap UILoginMenuAccountBtnClick\ntap SandboxLoginCancelClick\nwait 0.1\nexpect 获取授权码失败");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

}  // namespace
}  // namespace test
