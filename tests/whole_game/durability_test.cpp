/*
 * Checks that the save outlasts kills, damaged journals and full disks, that a save that cannot be
 * opened is explained to the player, and that created files are private to their owner. The kill
 * tests fork: the child plays and dies by SIGKILL, and the parent then inspects or reopens the
 * same home folder. The other tests run the game in this process, most of them with an obstacle in
 * place, and look at the balances, the texts on screen, the requests sent or the file modes.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "core/bridge.h"
#include "core/random.h"
#include "playtest/temp_folder.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "support/screens.h"
#include "support/tables.h"
#include "whole_game/long_run.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// For a home that already has a player. A first visit goes through steps/new_player.play instead.
constexpr std::string_view kLogInAgain = R"(run steps/skip_guide.play
run steps/login_menu.play
tap UILoginMenuStartGameClick
wait 0.5)";

// One gold buys one iron, and ten diamonds draw ten of jade or amber: so all that a role has adds up to the
// purse it began with, unless a purchase is half applied.
constexpr int kPurse = 100'000'000;
// These are the Ids of the two Shop rows in Bazaar.
constexpr int kIronOffer = 201;
constexpr int kDrawOffer = 4;

// The Item column of Shop names a group in the Reward column of Reward. Offer 201 takes 1 gold and
// gives item 6001; offer 4 takes 10 diamonds and draws ten times from group 11, where 6002 and
// 6003 are equally likely. The two amounts of 100000000 have to stay equal to kPurse, or the sums
// in ExpectSoundRealm no longer work out.
Tables Bazaar() {
  return {{"Item", R"([{"ID": 115, "Type": 1, "Model": 3018}, {"ID": 169, "Type": 1, "Model": 3024},
                       {"ID": 175, "Type": 1, "Model": 3030}, {"ID": 6001, "Type": 6, "Num": 5000},
                       {"ID": 6002, "Type": 6, "Num": 5000}, {"ID": 6003, "Type": 6, "Num": 5000}])"},
          {"Shop", R"([{"Id": 201, "Sort": 1, "Type": 2, "Number": 1, "Rebate": 100, "Item": 201},
                       {"Id": 4, "Sort": 2, "Type": 1, "Number": 10, "Rebate": 100, "Item": 11, "Draws": 10}])"},
          {"Reward", R"([{"ID": 1, "Reward": 1, "Type": 1, "Num": 100000000, "Absolute": 1},
                         {"ID": 2, "Reward": 1, "Type": 2, "Num": 100000000, "Absolute": 1},
                         {"ID": 3, "Reward": 201, "Type": 3, "Num": 6001, "Absolute": 1},
                         {"ID": 4, "Reward": 11, "Type": 3, "Num": 6002, "Probability": 1},
                         {"ID": 5, "Reward": 11, "Type": 3, "Num": 6003, "Probability": 1}])"}};
}

// The balances that the player was last shown, in memory that outlives the killed process.
struct Witness {
  // Cleared by the parent before each fork and set by the child, which tells the parent that the
  // kill may now fall.
  std::atomic<bool> shopping = false;
  // Both balances start at the full purse, an upper bound that holds before anything has been
  // answered.
  std::atomic<int> gold = kPurse;
  std::atomic<int> diamonds = kPurse;
};

// Runs in the child and alternates between buying iron on even turns and drawing on odd ones. The
// balances are noted only after the game has had time to answer, so the witness can lag behind the
// save but does not run ahead of it.
[[noreturn]] void ShopUntilKilled(const playtest::Options& options, Witness& witness) {
  Game game(options);
  game.Do(kLogInAgain);
  for (int turn = 0; !testing::Test::HasFailure(); ++turn) {
    witness.shopping = turn >= 2;  // one of each is answered, however slow the machine
    turn % 2 == 0 ? native::CSysNetBuy(kIronOffer) : native::CSysNetLotteryDraw(kDrawOffer);
    game.Do("wait 0.02");
    witness.gold = game::SysGetMySelfGold();
    witness.diamonds = game::SysGetMySelfGems();
  }
  // Reached only after a test failure. _Exit skips the exit handlers that the child inherited from
  // the test process, and the parent notices that the child was not killed by a signal.
  std::_Exit(EXIT_FAILURE);
}

// Returns after the child has been reaped, so nothing has the home open when it is looked at next.
// The delay moves the kill to a different point of the shopping in each round.
void KillWhileShopping(const playtest::Options& options, Witness& witness, std::chrono::microseconds delay) {
  witness.shopping = false;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) ShopUntilKilled(options, witness);
  int status = 0;
  while (!witness.shopping) {
    // With WNOHANG, waitpid gives 0 while the child is still running. A child that ended early
    // thus fails the test here instead of leaving this loop waiting for ever.
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game did not come up again";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
}

// Looks at a copy, so that recovering the real file is left to the game.
void ExpectSoundRealm(const fs::path& home, const Witness& witness) {
  const playtest::TempFolder copy;
  // Without options fs::copy takes only the files directly in the home, which includes realm.db
  // and the journal beside it. The copy is opened for writing because SQLite may have to recover
  // from that journal.
  fs::copy(home, copy.Path());
  SQLite::Database db((copy / "realm.db").string(), SQLite::OPEN_READWRITE);
  const auto number = [&](const char* query) { return db.execAndGet(query).getInt(); };
  EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
  EXPECT_EQ(number("SELECT count(*) FROM pragma_foreign_key_check"), 0);

  // SQLite counts null and 0 as false, so roles with such an account are passed over.
  const int gold = number("SELECT gold FROM roles WHERE account");
  const int diamonds = number("SELECT diamonds FROM roles WHERE account");
  // After three purchases, for example, 99,999,997 gold and 3 iron add up to the purse. Gold taken
  // without the iron, or iron without the payment, breaks the sum.
  EXPECT_EQ(gold + number("SELECT sum(amount) FROM units WHERE item = 6001"), kPurse);
  // Items above 6001 are the two that can be drawn. One draw leaves 99,999,990 diamonds and 10
  // units in all.
  EXPECT_EQ(diamonds + number("SELECT sum(amount) FROM units WHERE item > 6001"), kPurse);
  // The save may hold less than was shown, since a purchase can be stored just before the kill and
  // never noted. More gold than shown means that a purchase the player saw is gone.
  EXPECT_LE(gold, witness.gold) << "an answered purchase is lost";
  EXPECT_LE(diamonds, witness.diamonds) << "an answered draw is lost";
}

TEST(Durability, AKilledGameLosesNoAnsweredPurchaseAndHalfAppliesNone) {
  constexpr int kLongestSpreeMicroseconds = 100'000;
  const playtest::TempFolder home;
  const Tables tables = Bazaar();
  playtest::Options options = tables.Options();
  options.home = home.Path();
  // This Game is a temporary and is destroyed at the end of the statement, so the save is closed
  // before the first fork.
  Game(options).Do("run steps/new_player.play");

  // A shared mapping is the same memory in parent and child. In ordinary memory the child would
  // write to its own copy after the fork, and the parent would see none of it.
  void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  Witness& witness = *new (shared) Witness;
  game::Random random(Seed());
  // Home and witness are kept from one kill to the next, so later rounds also recover from the
  // earlier kills. Balances only fall, which keeps the last noted ones valid as upper bounds when
  // a new child starts.
  for (int kills = Setting("KESTRUNE_KILLS", 8); kills > 0 && !HasFailure(); --kills) {
    KillWhileShopping(options, witness, std::chrono::microseconds(random.Draw(kLongestSpreeMicroseconds)));
    ExpectSoundRealm(home.Path(), witness);
  }
  EXPECT_LT(witness.gold, kPurse) << "nothing was ever bought";
  EXPECT_LT(witness.diamonds, kPurse) << "nothing was ever drawn";
  RecordProperty("purchases", kPurse - witness.gold);
  munmap(shared, sizeof(Witness));
}

// A moment after a new player came in the game is killed, and its journal is then lost or damaged, as a
// backup of realm.db alone or a cleaner of what looks temporary leaves it. Nothing is lost.
TEST(Durability, AKilledGameNeedsNoJournalToComeBack) {
  // Opening an fstream with its default mode does not truncate, so the second entry overwrites
  // just the first four bytes of the journal. The third cuts off its second half.
  const std::map<std::string_view, std::function<void(const fs::path&)>> losses{
      {"lost", [](const fs::path& journal) { fs::remove(journal); }},
      {"its header flipped", [](const fs::path& journal) { std::fstream(journal).seekp(0) << "flip"; }},
      {"torn", [](const fs::path& journal) { fs::resize_file(journal, fs::file_size(journal) / 2); }},
  };
  for (const auto& [loss, spoil] : losses) {
    SCOPED_TRACE(loss);
    const playtest::TempFolder home;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Game game({.home = home.Path()});
      game.Do("run steps/new_player.play\nwait 1");
      // Dying here keeps the destructor of Game from running. When its last connection closes
      // normally, SQLite moves the journal into the database and deletes it, and there would be
      // nothing to spoil.
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    const fs::path journal = home / "realm.db-wal";
    // An empty journal would make the three losses prove nothing.
    ASSERT_GT(fs::file_size(journal), 0);
    spoil(journal);

    Game game({.home = home.Path()});
    game.Do(kLogInAgain);
    // With the journal removed, the account can be found only if it had already reached realm.db
    // itself during the second of waiting.
    game.Do("expect-no 账号不存在");
    EXPECT_THAT(game.Sent(), testing::Contains("CSysNetGoods()")) << "not back in the game";
  }
}

auto Possessions() {
  return std::tuple(game::SysGetMySelfGold(), game::SysGetMySelfGems(), native::CSysGetGoods());
}

TEST(Durability, AFullDiskIsToldAsAFailureAndThePlayerCanGoOn) {
  // Only the commands run while the disk is full. What opens the window comes before that, and
  // what closes it comes after.
  struct Attempt {
    std::string_view before, commands, after;
  };
  constexpr std::array<Attempt, 5> kAttempts{{
      {"tap UIItemMenuActiveShopClick\ntap UIAccountGoods1Click", "tap UIItemShopbuyClick",
       "tap UIAccountShopCloseClick"},
      {"tap UIItemMenuActiveBuyClick\ntap UIIAPBuy1Click\ntap UIRechargeConfirmClick", "tap SandboxPayClick",
       "tap UIIAPCloseClick"},
      {"tap UIItemMenuActiveHeroEggClick", "tap UIHeroEggBuy1Click\nwait 2.5", "tap UIHeroEggCloseClick"},
      {"tap UIItemMenuActiveRewardClick", "tap UISignInGetClick", ""},
      {"tap UIItemMenuActivePathClick\ntap UICopy1Click\ntap UIStageItemSweepClick 1", "tap UIMopupClick",
       "tap UIMopupCloseClick\ntap UIStageCloseClick\ntap UICopyCloseClick"},
  }};
  for (const auto& [before, commands, after] : kAttempts) {
    SCOPED_TRACE(commands);
    // Each attempt has a game of its own, so one refused action cannot colour the next.
    Game game;
    game.Do("run " + std::string(kAtMainPage));
    game.Do(before);
    const auto had = Possessions();
    {
      // The disk is full only within this block, so the message is read and the window closed with
      // room to write again.
      const FullDisk full;
      game.Do(commands);
    }
    game.Do("wait 0.3\nexpect 失败\nexpect-no 成功\nexpect 刚才的操作没有保存\nexpect 磁盘");
    // The running game must show the old balances and goods as well: a failed save may not leave
    // the change in memory.
    EXPECT_EQ(Possessions(), had);
    game.Do("tap SystemMessageBoxClick");
    game.Do(after);
  }
}

// Random play starts once from the login menu and once from the main page. As nothing can be saved
// meanwhile, nothing that the player has may change.
TEST(Durability, NothingThrowsOnAFullDisk) {
  for (const std::string_view start : {kAtLoginMenu, kAtMainPage}) {
    Game game({.seed = static_cast<std::uint64_t>(Seed())});
    game.Do("run " + std::string(start));
    const auto had = Possessions();
    {
      const FullDisk full;
      game.Do("monkey 1000");
    }
    EXPECT_EQ(Possessions(), had);
  }
}

// While it lives, nothing in the folder or the file can be written to, not even by root.
class ReadOnly {
 public:
  // Taking away the write bits is not enough for root, as CAP_DAC_OVERRIDE lets a process ignore
  // them. The capability is therefore dropped from the effective set. It stays in the permitted
  // set, which is what allows the destructor to raise it again.
  explicit ReadOnly(fs::path place) : place_(std::move(place)) {
    SetWritable(fs::perm_options::remove);
    syscall(SYS_capget, &header_, rights_.data());
    auto fewer = rights_;
    // Element 0 holds capabilities 0 to 31, among them CAP_DAC_OVERRIDE.
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, fewer.data());
  }
  ~ReadOnly() {
    syscall(SYS_capset, &header_, rights_.data());
    SetWritable(fs::perm_options::add);
  }

 private:
  void SetWritable(fs::perm_options how) const {
    fs::permissions(place_, fs::perms::owner_write, how);
    if (!fs::is_directory(place_)) return;
    for (const auto& entry : fs::recursive_directory_iterator(place_)) {
      fs::permissions(entry, fs::perms::owner_write, how);
    }
  }

  fs::path place_;
  // Pid 0 stands for the calling thread. Threads started later inherit the reduced rights, so a
  // game has to be created after this object to be bound by it.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights_{};
};

TEST(Durability, AReadOnlySaveIsNamedToThePlayer) {
  struct Case {
    bool played_before;
    std::string_view read_only, reason;
  };
  for (const auto& [played_before, read_only, reason] :
       {Case{false, "", "存档的文件夹不能写入"}, Case{true, "", "存档是只读的"},
        Case{true, "realm.db", "存档是只读的"}}) {
    SCOPED_TRACE(reason);
    const playtest::TempFolder home;
    if (played_before) Game({.home = home.Path()}).Do("run steps/new_player.play");
    // An empty name makes the whole home read-only. Being declared before the game, this object is
    // destroyed after it, so the game also shuts down without being able to write.
    const ReadOnly unwritable(home / read_only);
    Game game({.home = home.Path()});
    game.Do(fmt::format("wait 1\nexpect 无法打开存档\nexpect {}\nexpect {}", reason, home.Path().string()));
    game.Do("tap SystemMessageBoxClick");
    // The player is told before any login is attempted.
    EXPECT_THAT(game.Sent("CSysNetLogin"), testing::IsEmpty());
  }
}

TEST(Durability, AFolderInTheSavesPlaceIsNamedToThePlayer) {
  for (const std::string_view in_the_way : {"realm.db", "realm.db-shm"}) {
    SCOPED_TRACE(in_the_way);
    const playtest::TempFolder home;
    // The name has to be free for the folder. For realm.db no game may have run before, whereas
    // realm.db-shm exists only while the save is open and is gone after a clean close.
    if (in_the_way != "realm.db") Game({.home = home.Path()}).Do("run steps/new_player.play");
    fs::create_directory(home / in_the_way);
    Game game({.home = home.Path()});
    game.Do(fmt::format("wait 1\nexpect 无法打开存档\nexpect 存档的位置上是一个文件夹\nexpect {}",
                        (home / in_the_way).string()));
    game.Do("tap SystemMessageBoxClick");
    EXPECT_THAT(game.Sent("CSysNetLogin"), testing::IsEmpty());
  }
}

// Every folder and file below the home, with its mode.
std::map<fs::path, fs::perms> Modes(const fs::path& home) {
  // Paths are stored relative to the home, so the same expected names fit both homes.
  std::map<fs::path, fs::perms> modes;
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    modes[entry.path().lexically_relative(home)] = entry.status().permissions();
  }
  return modes;
}

TEST(Durability, WhatTheGameMakesIsItsOwnersAloneWhateverTheUmask) {
  const playtest::TempFolder named;
  const fs::perms shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
  fs::permissions(named.Path(), shared);
  // A umask of 0 strips no bits, so the modes seen are those the game itself asked for. It applies
  // to the whole process and is put back at the end.
  const mode_t umask_before = umask(0);
  // The first home does not exist and needs two folders made; the second does, with mode 0750. The
  // second round also lists what the first one left under new/home.
  for (const fs::path& home : {named / "new/home", named.Path()}) {
    SCOPED_TRACE(home);
    Game game({.home = home});
    game.Do("run steps/new_player.play");
    // Taken while the game is still running, because the -wal and -shm files go away when the save
    // is closed.
    const auto modes = Modes(home);
    for (const char* made :
         {"realm.db", "realm.db-wal", "realm.db-shm", "realm.db-online", "profiles/default",
          "profiles/default/settings.db", "profiles/default/credentials.sealed"}) {
      EXPECT_TRUE(modes.contains(made)) << made;
    }
    for (const auto& [path, mode] : modes) {
      EXPECT_EQ(mode, fs::is_directory(home / path) ? fs::perms::owner_all
                                                    : fs::perms::owner_read | fs::perms::owner_write)
          << path;
    }
  }
  EXPECT_EQ(fs::status(named / "new").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(named.Path()).permissions(), shared) << "a home that the player named keeps its mode";
  umask(umask_before);
}

}  // namespace
}  // namespace test
