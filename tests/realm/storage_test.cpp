#include <SQLiteCpp/SQLiteCpp.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <map>

#include "realm/fixture.h"
#include "support/full_disk.h"

namespace realm {
namespace {

using testing::Contains;
using testing::Not;
using Opening = FileTest;
using Storage = GameTest;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void RemoveTheSave(const std::filesystem::path& file) {
  for (const char* made : {"", "-wal", "-shm"}) std::filesystem::remove(std::filesystem::path(file) += made);
}

std::string Check(Database& db, Sql pragma) {
  std::string verdict;
  db.SelectOne(pragma).value().Read(verdict);
  return verdict;
}

std::string Integrity(const std::filesystem::path& file) {
  try {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA integrity_check").getString();
  } catch (const SQLite::Exception& error) {
    return error.what();
  }
}

// The progress that a copy of the main file alone holds: what a backup of it would restore.
int IronInACopy(const std::filesystem::path& file, const std::filesystem::path& copy, const Time& now,
                const std::string& name = "Alice") {
  RemoveTheSave(copy);
  std::filesystem::copy_file(file, copy);
  try {
    Client client(copy, now);
    if (client.LogIn(name) != kOk || client.Enter() != kOk) return -1;
    return client.Count(kIron);
  } catch (const OpenError& refused) {
    ADD_FAILURE() << refused.what();
    return -2;
  }
}

// SQLite's writes to files whose name ends in the suffix, counted from one; the one numbered `at` calls the
// action first. Set only in a child process, which keeps it to its end.
struct WriteTrap {
  std::string suffix;
  int at = 0;
  void (*action)() = nullptr;
  int seen = 0;
  sqlite3_syscall_ptr write = nullptr;
};
WriteTrap trap;

ssize_t TrappedWrite(int descriptor, const void* bytes, size_t size, off_t offset) {
  std::array<char, PATH_MAX> name{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), name.data(), name.size() - 1);
  if (length > 0 && std::string_view(name.data(), length).ends_with(trap.suffix) && ++trap.seen == trap.at) {
    trap.action();
  }
  return reinterpret_cast<decltype(&pwrite64)>(trap.write)(descriptor, bytes, size, offset);
}

constexpr int kNever = std::numeric_limits<int>::max();

void SetWriteTrap(std::string suffix, int at, void (*action)() = nullptr) {
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  trap = {std::move(suffix), at, action, 0, files->xGetSystemCall(files, "pwrite64")};
  ASSERT_NE(trap.write, nullptr);
  files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(TrappedWrite));
}

void KillThisProcess() { kill(getpid(), SIGKILL); }
void StopThisProcess() { raise(SIGSTOP); }

// Runs the work in a child, which then exits with the number of writes that its trap saw.
int WritesSeenByAChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    std::_Exit(std::min(trap.seen, 255));
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_LT(WEXITSTATUS(status), 255);
  return WEXITSTATUS(status);
}

// Its entries lie at the end of its page, where flipped bytes leave the tree well formed, so that only a full
// check sees them.
void DamageTheAccountsIndex(const std::filesystem::path& file) {
  std::int64_t page = 0;
  std::int64_t page_size = 0;
  {
    Database db(file);
    page = db.Number("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_accounts_1'");
    page_size = db.Number("PRAGMA page_size");
  }
  std::string bytes = Contents(file);
  ASSERT_GE(bytes.size(), page * page_size);
  constexpr int kFlipped = 40;
  for (std::int64_t at = page * page_size - kFlipped; at < page * page_size; ++at) bytes[at] ^= 0x5a;
  std::ofstream(file, std::ios::binary) << bytes;

  Database db(file);
  ASSERT_EQ(Check(db, "PRAGMA quick_check"), "ok");
  ASSERT_THAT(Check(db, "PRAGMA integrity_check"), testing::HasSubstr("missing from index"));
}

struct Spoiler {
  std::function<void()> spoil;
  std::string_view reason;
};

// Each save, spoiled, is refused with its reason and the file named, and its file and journal stay as they
// were.
void ExpectRefusedAsTheyWere(const std::filesystem::path& file, const std::function<void()>& connect,
                             const std::vector<Spoiler>& spoilers, bool leaves_a_journal = false) {
  const std::filesystem::path journal = std::filesystem::path(file) += "-wal";
  for (const auto& [spoil, reason] : spoilers) {
    SCOPED_TRACE(reason);
    RemoveTheSave(file);
    spoil();
    const std::string before = Contents(file);
    const std::string journal_before = Contents(journal);
    if (leaves_a_journal) {
      ASSERT_THAT(journal_before, Not(IsEmpty()));
    }
    EXPECT_THAT(connect, testing::ThrowsMessage<OpenError>(
                             testing::AllOf(testing::HasSubstr(reason), testing::HasSubstr(file.string()),
                                            testing::Not(testing::ContainsRegex("[a-z]{4} [a-z]{4}")))));
    EXPECT_TRUE(Contents(file) == before);
    EXPECT_TRUE(Contents(journal) == journal_before);
  }
}

TEST_F(Opening, AFileThatIsNotOursIsNamedAndLeftAlone) {
  const std::vector<Spoiler> spoilers{
      {[&] { std::ofstream(file) << "these are not the bytes of a database"; }, "存档已损坏"},
      {[&] { Database(file).RunScript("CREATE TABLE recipes (name)"); }, "这不是本游戏的存档"},
      {[&] { Database(file).RunScript("CREATE TABLE recipes (name); PRAGMA user_version = 1"); },
       "这不是本游戏的存档"},
      {[&] {
         Connect();
         Database(file).RunScript("PRAGMA user_version = 2");
       },
       "存档来自更新版本的游戏"},
      {[&] {
         Connect()->Join("Alice");
         std::fstream(file).seekp(3 * 4096) << std::string(8192, 'x');
       },
       "存档已损坏"},
      {[&] {
         Connect()->Join("Alice");
         DamageTheAccountsIndex(file);
       },
       "存档已损坏"},
  };
  ExpectRefusedAsTheyWere(
      file, [&] { Connect(); }, spoilers);
}

// Leaves the files as a killed process leaves them, so long as `work` closes nothing.
void InAProcessThatIsKilled(const std::function<void()>& work) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
}

// A file whose every change lies in its journal, as an earlier version left them; its main file holds no
// table.
void JournalOnly(const std::filesystem::path& file) {
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
  db.exec("CREATE TABLE accounts (name); INSERT INTO accounts VALUES ('Alice')");
}

TEST_F(Opening, ARefusedSaveKeepsItsJournal) {
  const std::filesystem::path journal = std::filesystem::path(file) += "-wal";
  const std::vector<Spoiler> spoilers{
      {[&] {
         InAProcessThatIsKilled([&] {
           Connect().release()->Join("Alice");
           Database(file).RunScript("PRAGMA user_version = 2");
         });
       },
       "存档来自更新版本的游戏"},
      {[&] {
         InAProcessThatIsKilled([&] {
           Client* client = Connect().release();
           client->Join("Alice");
           client->Poll();
           DamageTheAccountsIndex(file);
           client->Send("CSysNetBuy", {222});
         });
       },
       "存档已损坏"},
      {[&] {
         JournalOnly(file);
         std::fstream(journal).seekp(0) << "flip";
       },
       "存档已损坏"},
      {[&] {
         JournalOnly(file);
         std::filesystem::remove(file);
       },
       "存档已损坏"},
      {[&] {
         JournalOnly(file);
         std::fstream(journal).seekp(32 + 24 + 100) << "flip";  // in the page of a whole commit
       },
       "存档已损坏"},
  };
  ExpectRefusedAsTheyWere(
      file, [&] { Connect(); }, spoilers, true);
}

TEST_F(Opening, AFolderWhereAFileOfTheSaveBelongsIsNamed) {
  for (const char* suffix : {"", "-wal", "-shm", "-online"}) {
    const std::filesystem::path folder_in_the_way = std::filesystem::path(file) += suffix;
    SCOPED_TRACE(folder_in_the_way);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder_in_the_way);
    EXPECT_THAT([&] { Connect(); }, testing::ThrowsMessage<OpenError>(
                                        testing::AllOf(testing::HasSubstr("存档的位置上是一个文件夹"),
                                                       testing::EndsWith(folder_in_the_way.string()))));
  }
}

// Within a poll of a commit, the main file alone holds it. The game polls a few times a second.
TEST_F(Opening, TheMainFileAloneHoldsEveryCommit) {
  const std::filesystem::path copy = folder / "copy.db";
  const auto me = Connect();
  me->Join("Alice");
  ASSERT_EQ(me->Send("CSysNetBuy", {222}), kOk);
  me->Poll();
  EXPECT_EQ(IronInACopy(file, copy, now), 1);

  {
    // Another window in the middle of reading holds the main file back, until the next poll after it is done.
    Database other(file);
    const Transaction reading(other, Transaction::Mode::Read);
    other.Number("SELECT count(*) FROM roles");
    ASSERT_EQ(me->Send("CSysNetBuy", {222}), kOk);
    me->Poll();
  }
  me->Poll();
  EXPECT_EQ(IronInACopy(file, copy, now), 2);
}

// A window that is killed, or closed while another runs, right after a commit never polls again.
TEST_F(Opening, AnyWindowCopiesWhatAnotherCommitted) {
  const std::map<std::string_view, std::function<void(const std::function<void(Client&)>&)>> ends{
      {"killed", [&](const auto& play) { InAProcessThatIsKilled([&] { play(*Connect().release()); }); }},
      {"closed", [&](const auto& play) { play(*Connect()); }},
  };
  for (const auto& [end, leave] : ends) {
    for (const bool playing : {false, true}) {
      SCOPED_TRACE(std::string(end) +
                   (playing ? ", the other one in the game" : ", the other one at the login"));
      RemoveTheSave(file);
      const auto other = Connect();
      if (playing) other->Join("Bob");
      other->Poll();
      leave([](Client& window) {
        window.Join("Alice");
        ASSERT_EQ(window.Send("CSysNetBuy", {222}), kOk);
      });
      other->Poll();
      EXPECT_EQ(IronInACopy(file, folder / "copy.db", now), 1);
    }
  }
}

// A cleaner, or a restore made while the game runs, deletes the journal. A window that went on writing into
// the one it still holds would write where no other window reads, and the two would spoil the main file.
TEST_F(Opening, AJournalDeletedWhileTheGameRunsCostsNothing) {
  struct Moment {
    std::string_view name;
    bool copied;        // the journal was deleted after a poll
    bool seen_at_once;  // and the window polls before another one begins a journal anew
  };
  for (const auto& [name, copied, seen_at_once] :
       {Moment{"after a poll", true, true}, Moment{"after a poll, seen late", true, false},
        Moment{"after a purchase, before the poll", false, true}}) {
    SCOPED_TRACE(name);
    RemoveTheSave(file);
    auto alice = Connect();
    alice->Join("Alice");
    ASSERT_EQ(alice->Send("CSysNetBuy", {222}), kOk);
    if (copied) alice->Poll();
    std::filesystem::remove(std::filesystem::path(file) += "-wal");
    if (seen_at_once) alice->Poll();

    auto bob = Connect();
    bob->Join("Bob");
    for (Client* window : {alice.get(), bob.get(), alice.get()}) {
      ASSERT_EQ(window->Send("CSysNetBuy", {222}), kOk);
      window->Poll();
    }
    alice.reset();
    bob.reset();
    EXPECT_EQ(Integrity(file), "ok");
    EXPECT_EQ(IronInACopy(file, folder / "copy.db", now, "Alice"), 3);
    EXPECT_EQ(IronInACopy(file, folder / "copy.db", now, "Bob"), 1);
  }
}

// Killed at each write of its first commit, a first start leaves a header and part of that commit in the
// journal, beside a file without tables. Nothing was saved, and the next start makes the realm anew.
TEST_F(Opening, AFirstStartKilledInItsFirstCommitStartsAnew) {
  const std::filesystem::path journal = std::filesystem::path(file) += "-wal";
  const int writes = WritesSeenByAChild([&] {
    SetWriteTrap("-wal", kNever);
    Connect().release();
  });
  ASSERT_GT(writes, 2);
  for (int at = 1; at <= writes + 1; ++at) {  // the last one in the next commit
    SCOPED_TRACE("killed at write " + std::to_string(at) + " of " + std::to_string(writes));
    RemoveTheSave(file);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetWriteTrap("-wal", at, KillThisProcess);
      Connect().release()->Register("Alice");
      std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "not killed";
    if (at > 1) {
      ASSERT_GT(std::filesystem::file_size(journal), 0);
    }
    std::unique_ptr<Client> me;
    ASSERT_NO_THROW(me = Connect());
    me->Join("Alice");
  }
}

// The README's advice, followed while the game is stopped in the middle of copying its journal into the main
// file, and once it is closed.
TEST_F(Opening, TheBackupAdviceHoldsAtEveryMoment) {
  constexpr std::string_view kBackUp = R"(sqlite3 realm.db ".backup backup.db")";
  EXPECT_NE(Contents("README.md").find(kBackUp), std::string::npos) << "the README does not say " << kBackUp;
  constexpr int kPurchases = 4;
  const auto play = [&](int at, void (*action)()) {
    Client* me = Connect().release();
    me->Join("Alice");
    me->Poll();
    for (int purchase = 0; purchase < kPurchases; ++purchase) me->Send("CSysNetBuy", {222});
    for (int line = 0; line < 200; ++line) {  // so that the copy writes many pages
      me->Send("CSysNetSendChatMessage", {8, "", std::string(100, 'x')});
    }
    SetWriteTrap("realm.db", at, action);
    me->Poll();
  };
  const int writes = WritesSeenByAChild([&] { play(kNever, nullptr); });
  ASSERT_GT(writes, 2);
  RemoveTheSave(file);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    play(writes / 2, StopThisProcess);
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  const std::filesystem::path plain = folder / "plain.db";
  std::filesystem::copy_file(file, plain);
  const int backed_up = std::system(("cd '" + folder.string() + "' && " + std::string(kBackUp)).c_str());
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  EXPECT_NE(Integrity(plain), "ok") << "not a moment of copying: a copy of realm.db alone is whole";
  ASSERT_EQ(backed_up, 0) << "with the sqlite3 tool";
  EXPECT_EQ(IronInACopy(folder / "backup.db", folder / "copy.db", now), kPurchases);

  {
    Client me(file, now);
    me.LogIn("Alice");
    me.Enter();
    me.Send("CSysNetBuy", {222});
  }
  EXPECT_EQ(IronInACopy(file, folder / "copy.db", now), kPurchases + 1);
}

// An earlier version left every change in the journal until the game was closed, and a killed game left them
// there for good.
TEST_F(Opening, AJournalThatHoldsASaveIsCopiedIntoItsFileAtTheFirstPoll) {
  InAProcessThatIsKilled([&] { Connect().release()->Join("Alice"); });
  ASSERT_GT(std::filesystem::file_size(std::filesystem::path(file) += "-wal"), 0);
  const auto me = Connect();
  me->Poll();

  const std::filesystem::path copy = folder / "copy.db";
  std::filesystem::copy_file(file, copy);
  Client restored(copy, now);
  EXPECT_EQ(restored.LogIn("Alice"), kOk);
  EXPECT_EQ(restored.Enter(), kOk);
}

TEST_F(Opening, WindowsThatStartTogetherShareOneNewFile) {
  for (int round = 0; round < 20; ++round) {
    const std::filesystem::path fresh = folder / std::to_string(round);
    const auto open = [&] { return std::make_unique<Client>(fresh, now); };
    std::array windows{std::async(std::launch::async, open), std::async(std::launch::async, open)};
    for (auto& window : windows) EXPECT_NO_THROW(window.get());
  }
}

TEST_F(Storage, EverythingIsBackAfterARestart) {
  const json sword = Give(kSword);
  ASSERT_EQ(me.Send("CSysNetMosaic", {sword, Give(kGem), 5}), kOk);
  ASSERT_EQ(me.Send("CSysNetPutOnEquipment", {me.IdOf(kStarter), sword, 0}), kOk);
  ASSERT_EQ(me.Send("CSysNetBattleArray", {3}), kOk);
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  ASSERT_EQ(me.Send("CSysNetAcceptTask", {1}), kOk);
  for (const int step : {16, 1, 16}) ASSERT_EQ(me.Send("CSysNetPlayerGuide", {step}), kOk);
  EXPECT_EQ(me.state["CSysGetPlayerGuideID"], "1,16");

  const auto later = Connect();
  later->LogIn("Alice");
  later->Enter();
  EXPECT_EQ(later->state, me.state);
}

MATCHER_P(SaysUnsaved, reason, "") {
  const json said = arg.Arguments(kUnsavedMessage);
  *result_listener << "the player is told " << said;
  return said.size() == 1 && said[0].get<std::string>().find(reason) != std::string::npos;
}

TEST_F(Storage, AFullDiskIsAFailureAndNothingIsLost) {
  const int gold = me.Gold();
  int code = 0;
  std::string receipt;
  {
    const FullDisk full;
    code = me.Send("CSysNetBuy", {222});
    EXPECT_THAT(me, SaysUnsaved("磁盘"));
    receipt = me.realm.IssueReceipt(100001);
    me.Poll();
    EXPECT_THAT(me, SaysUnsaved(folder.string()));
  }
  EXPECT_EQ(code, 0);
  EXPECT_THAT(me.Names(), ElementsAre(kUnsavedMessage));
  EXPECT_EQ(receipt, "");
  ASSERT_EQ(me.Send("CSysNetBuy", {222}), kOk);
  EXPECT_THAT(me.Names(), Not(Contains(kUnsavedMessage)));
  EXPECT_EQ(me.Count(kIron), 1);
  EXPECT_EQ(me.Gold(), gold - 500);
}

// Runs the work on a disk of its own that can fill up for real. It is mounted in a child's own view of the
// file system, so that nothing of it outlives the test. False when this process may not mount one.
bool OnADiskOfItsOwn(const std::filesystem::path& disk, std::string_view size,
                     const std::function<void()>& work) {
  constexpr int kCannotMount = 77;
  std::filesystem::create_directory(disk);
  const pid_t child = fork();
  EXPECT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("kestrune", disk.c_str(), "tmpfs", 0, ("size=" + std::string(size)).c_str()) != 0) {
      std::_Exit(kCannotMount);
    }
    work();
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) return false;
  EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS);
  return true;
}

void FillUp(const std::filesystem::path& filler) {
  for (std::ofstream out(filler, std::ios::binary); out << std::string(4096, 'x');) {
  }
}

TEST_F(Opening, ADiskThatFillsUpIsNamedAndTheGameGoesOnOnceThereIsRoom) {
  const std::filesystem::path disk = folder / "disk";
  const bool mounted = OnADiskOfItsOwn(disk, "1m", [&] {
    Client me(disk / "realm.db", now);
    me.Join("Alice");
    FillUp(disk / "filler");
    // What fits where the journal has room already is stored, so the chat goes on until a line does not fit.
    constexpr int kLongestTalk = 10'000;
    for (int line = 0; line < kLongestTalk && me.Arguments(kUnsavedMessage).is_null(); ++line) {
      me.Send("CSysNetSendChatMessage", {8, "", std::string(100, 'x')});
    }
    EXPECT_THAT(me, SaysUnsaved("磁盘已满"));
    EXPECT_THAT(me, SaysUnsaved(disk.string()));
    std::filesystem::remove(disk / "filler");
    EXPECT_EQ(me.Send("CSysNetBuy", {222}), kOk);
    EXPECT_EQ(me.Count(kIron), 1);
  });
  if (!mounted) GTEST_SKIP() << "this process may not mount a disk";
}

// The commits since the last poll need more of the main file than the disk has left, as when another window's
// reading held the journal back until the disk filled up. The main file alone stays a whole save, older, when
// the game polls and when it closes.
TEST_F(Opening, ACopyThatTheDiskHasNoRoomForWaits) {
  const std::filesystem::path disk = folder / "disk";
  const std::filesystem::path copy = folder / "copy.db";
  const bool mounted = OnADiskOfItsOwn(disk, "8m", [&] {
    auto me = std::make_unique<Client>(disk / "realm.db", now);
    me->Join("Alice");
    me->Poll();
    constexpr int kLines = 200;
    for (int line = 0; line < kLines; ++line)
      me->Send("CSysNetSendChatMessage", {8, "", std::string(100, 'x')});
    ASSERT_EQ(me->Send("CSysNetBuy", {222}), kOk);
    FillUp(disk / "filler");
    me->Poll();
    EXPECT_EQ(IronInACopy(disk / "realm.db", copy, now), 0);
    me.reset();
    EXPECT_EQ(IronInACopy(disk / "realm.db", copy, now), 0);

    std::filesystem::remove(disk / "filler");
    me = std::make_unique<Client>(disk / "realm.db", now);
    me->Poll();
    EXPECT_EQ(IronInACopy(disk / "realm.db", copy, now), 1);
  });
  if (!mounted) GTEST_SKIP() << "this process may not mount a disk";
}

TEST_F(Storage, ABattleThatCannotBeStoredIsNotShownAsADefeat) {
  Database other(file);
  const Transaction in_the_way(other, Transaction::Mode::Write);
  EXPECT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), 0);
  EXPECT_EQ(me.Document("EnterCopyStageBattleCallBack")["Monsters"], "");
  EXPECT_THAT(me, SaysUnsaved("另一个程序"));
}

TEST_F(Storage, MalformedRequestsChangeNothing) {
  std::vector<RefusalCase> cases;
  for (const char* arguments : {"[]", "[222, 1]", "[null]", "[true]", "[[222]]", "[222.5]", "[\"222x\"]",
                                "[\"\"]", "[4294967518]", "[1e300]", "null"}) {
    cases.emplace_back("CSysNetBuy", json::parse(arguments), Status::Failed);
  }
  cases.emplace_back("CSysNetPlayerGuide", json({99}), Status::Failed);
  ExpectRefused(cases);
  me.Send("CSysNetNoSuchThing");
  EXPECT_THAT(me.Names(), IsEmpty());
  for (const json& id : {json(222), json("222"), json(222.0)}) {
    EXPECT_EQ(me.Send("CSysNetBuy", json::array({id})), kOk);
  }
}

}  // namespace
}  // namespace realm
