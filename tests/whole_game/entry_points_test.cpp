/*
 * Calls every native entry point with malformed or random arguments and fails when the engine logs
 * an error. The fixture owns one Game and one generator of hostile arguments; Call and
 * RunFrameAfter both end in ExpectNoError, which takes the errors logged so far and blames them on
 * the latest call. The plain tests start at the login menu or the main page, while the
 * parameterized ones run once per entry of AllScreens() and reopen that screen whenever a call has
 * closed it.
 */
#include "native/entry_points.h"

#include "core/features.h"
#include "core/globals.h"
#include "core/text.h"
#include "engine/log.h"
#include "playtest/recorder.h"
#include "support/game.h"
#include "support/screens.h"
#include "whole_game/hostile_arguments.h"
#include "whole_game/long_run.h"

namespace test {
namespace {

using nlohmann::json;

constexpr double kOneFrame = 1.0 / 60;

class EntryPoints : public testing::Test {
 protected:
  // Every call that does not fit is logged.
  EntryPoints() { engine::log::SetLevel(engine::log::Level::kError); }
  // Sets kInfo whatever the level was before the test.
  ~EntryPoints() override { engine::log::SetLevel(engine::log::Level::kInfo); }

  // The game is empty until this has run, so it must come before anything that uses it.
  void StartAt(std::string_view script) {
    game.reset();
    game.emplace().Do("run " + std::string(script));
  }

  void Call(const std::string& name, const json& arguments) {
    native::Call(name, native::Content(arguments));
    // The arguments can hold bytes that are not UTF-8, on which dump would throw by default.
    // Replacing them keeps the message printable.
    ExpectNoError(name + ' ' + arguments.dump(-1, ' ', false, json::error_handler_t::replace));
  }

  // Each value is drawn once, when the stub is set, so a query keeps giving the same bad answer
  // until this is called again. Needs a running game.
  void SpoilTheQueries() {
    constexpr std::array kNumberQueries{
        "CSysGetMySelfLevel",    "CSysGetMySelfExp",           "CSysGetMySelfMaxExp",
        "CSysGetMySelfPhysical", "CSysGetMySelfMaxPhysical",   "CSysGetMySelfGems",
        "CSysGetMySelfCoin",     "CSysGetMySelfTotalBattle",   "CSysGetVipLevel",
        "CSysGetHeroModelID",    "CSysGetMySelfBattleArrayID", "SysGetUnlockCheckPointID"};
    playtest::Recorder& layer = game->Driver().GetRecorder();
    for (const char* query : kNumberQueries) layer.Stub(query, hostile.Number());
    for (const char* query : {"CSysGetGoods", "CSysGetTaskInfo", "CLoginGetServerList"}) {
      layer.Stub(query, hostile.Document());
    }
    layer.Stub("CSysGetMySelfName", hostile.Text());
  }

  // Catches errors from work that an entry point left for the next frame, which would otherwise be
  // blamed on a later call.
  void RunFrameAfter(const std::string& name) {
    game->Driver().Wait(kOneFrame);
    ExpectNoError("the frame after " + name);
  }

  void ExpectNoError(const std::string& cause) {
    // A cause may contain a text of 5000 bytes or thousands of brackets, so it is cut short.
    EXPECT_THAT(game->Driver().TakeErrors(), testing::IsEmpty()) << cause.substr(0, 2000);
  }

  std::optional<Game> game;
  HostileArguments hostile{static_cast<std::uint64_t>(Seed())};
};

TEST_F(EntryPoints, SurviveMalformedArgumentsJustAfterAScreenClear) {
  // Covers lists that are empty, too short or of the wrong types, and texts that are broken JSON.
  // 4294967297 is 2^32 + 1, which would pass for 1 if cut to 32 bits.
  const json lists =
      json::parse(R"([[], [null, null, null], [true, false], [[1], {"a": 1}], ["1", "1"], [1.5],
      [1e300], [4294967297], [1], [0], [1, null], [1, 1], [1, [], {}], [1, "{"], [1, "[1]"], [1, "{}"], [1, "[{}]"],
      [1, 1, "[{}]"], [1, 8, "", ""], ["{"], ["[]"]])");
  for (const std::string_view start : {kAtLoginMenu, kAtMainPage}) {
    StartAt(start);
    game->Do("hold on");
    for (const std::string& name : native::EntryPointNames()) {
      for (const json& arguments : lists) {
        // The first call finds no screen at all. The second follows without a frame between, so it
        // meets whatever the first one has just set up.
        game::SysClearScreen();
        Call(name, arguments);
        Call(name, arguments);
        RunFrameAfter(name);
      }
    }
  }
}

// What was stored from a bad answer does its harm later, so the monkey plays on between the calls.
TEST_F(EntryPoints, HostileAnswersLeaveAGameThatCanBePlayed) {
  StartAt(kAtMainPage);
  for (int round = Setting("KESTRUNE_HOSTILE_ROUNDS", 4); round > 0 && !HasFailure(); --round) {
    for (const std::string& name : native::EntryPointNames()) {
      SpoilTheQueries();
      for (const json& arguments : hostile.OfEveryShape()) Call(name, arguments);
      game->Do("monkey 10");
      ExpectNoError("playing on after " + name);
      // The monkey or a hostile call may have left the game scene, and the next entry points are
      // meant to meet a game in play.
      if (!Game::Shown("ccblogin/UIGameScene")) Call("ConnectEnterGameCallback", {1});
      game->Sent();
    }
  }
}

class EntryPointsOnScreen : public EntryPoints, public testing::WithParamInterface<int> {
 protected:
  // Gives each pair of seed and screen its own sequence. With ten screens, seed 2 would cover 20
  // to 29 and seed 3 would begin at 30.
  EntryPointsOnScreen() { hostile = HostileArguments(Seed() * AllScreens().size() + GetParam()); }

  // Many entry points close the screen, and some spoil the way back to it.
  void EnsureOpen() {
    // Tries the cheapest way first: the screen is still there, it can be reopened in the running
    // game, or a new game is started and led to it.
    if (game && (Game::Shown(screen.layout) || Reopen())) return;
    StartAt(screen.start);
    game->Do(screen.reach + '\n' + screen.open);
  }

  // Clears the screen, shows the start page and repeats the commands that lead to the screen,
  // stopping at the first that fails. It reports failure as false, so EnsureOpen can fall back to
  // a fresh game.
  bool Reopen() {
    game::SysClearScreen();
    screen.start == kAtMainPage ? game::MainPageShow() : game::LoginMenuShow();
    const std::string commands = screen.reach + '\n' + screen.open;
    // Empty lines count as done, since reach or open may be empty.
    const auto succeeds = [this](std::string_view command) { return command.empty() || game->Try(command); };
    return std::ranges::all_of(game::split(commands, "\n"), succeeds) && Game::Shown(screen.layout);
  }

  const ScreenVisit& screen = AllScreens()[GetParam()];
};

TEST_P(EntryPointsOnScreen, SurviveBeingCalledUnasked) {
  EnsureOpen();
  for (const std::string& name : native::EntryPointNames()) {
    ASSERT_NO_FATAL_FAILURE(EnsureOpen());
    for (const json& arguments : hostile.OfEveryShape()) Call(name, arguments);
    for (const int status : {1, 1, 0}) Call(name, {status});
    RunFrameAfter(name);
  }
  // Gives delayed work from all those calls time to run before the game is destroyed.
  game->Do("wait 5");
}

TEST_P(EntryPointsOnScreen, ItsControlsSurviveHostileState) {
  EnsureOpen();
  for (int round = Setting("KESTRUNE_HOSTILE_ROUNDS", 4); round > 0 && !HasFailure(); --round) {
    // The answers are spoiled first, so whatever the callbacks below ask for is already bad.
    SpoilTheQueries();
    for (const char* name : {"TaskDataCallBack", "RefreshBagJsonCallBack", "RefreshHeroInfoCallBack"}) {
      Call(name, {1});
    }
    game->Do("monkey 25");
    // The result is not checked: if the screen cannot be reopened, the next round plays on with
    // what is shown.
    if (!Game::Shown(screen.layout)) Reopen();
  }
}

// The screen name becomes part of the test name, so gtest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EntryPointsOnScreen, testing::Range<int>(0, std::ssize(AllScreens())),
                         [](const auto& test) { return std::string(AllScreens()[test.param].name); });

}  // namespace
}  // namespace test
