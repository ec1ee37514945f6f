/*
 * Checks that settings and credentials last from run to run and withstand damaged files, failed
 * saves and a keyring that refuses or hangs. StorageTest puts both stores through the same cases,
 * and opening the same folder again stands for a new run. The tests of sealed credentials look at
 * the files themselves. KeyringTest sets a fake keyring over a Desktop, which keeps its entries
 * while one Credentials after another comes and goes.
 */
#include "local/storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <sstream>

#include "local/storage/credentials.h"
#include "playtest/temp_folder.h"

namespace local {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// A missing or empty file gives an empty string, since there is nothing to insert into the stream.
std::string Contents(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// Brings OpenCredentials to the one-argument form that the parameter of StorageTest needs.
std::unique_ptr<native::Storage> OpenSealed(const fs::path& folder) { return OpenCredentials(folder, false); }

class StorageTest : public testing::TestWithParam<std::unique_ptr<native::Storage> (*)(const fs::path&)> {
 protected:
  // Builds a new store at each call, so a value read through it has to come from what was saved.
  auto Open() const { return GetParam()(profile_); }

  playtest::TempFolder home_;
  // Made from home_, which must therefore be declared first. The folders are not created here, so
  // the store has to do it.
  fs::path profile_ = home_ / "profiles/default";
};

TEST_P(StorageTest, KeepsTheLastValueOfEachKeyBetweenRuns) {
  // Quotes in a key, leading zeros, an empty value and bytes that are not text. Those are given
  // with their length of 3, or the string would end at the zero in the middle.
  const Entries entries{
      {"name", "青霜"}, {"'; DROP TABLE settings; --", "007"}, {"bytes", {"\xff\0z", 3}}, {"blank", ""}};
  for (const auto& [key, value] : entries) {
    // A store for each entry, so later runs must also keep what earlier ones wrote.
    const auto storage = Open();
    storage->Set(key, "earlier");
    storage->Set(key, value);
  }
  for (const auto& [key, value] : entries) EXPECT_EQ(Open()->Get(key), value);
  EXPECT_EQ(Open()->Get("never written"), "");
}

TEST_P(StorageTest, DamagedFilesReadAsEmptyAndLaterSavesWork) {
  for (const std::size_t length : {0, 7, 5000}) {
    // This store is gone by the end of the line, so the files are damaged between runs and not
    // under an open store.
    Open()->Set("old", "lost");
    for (const fs::path& file : fs::directory_iterator(profile_)) {
      // Opening for output empties the file first, so nothing of the old content remains, whatever
      // the length.
      std::ofstream(file) << std::string(length, 'x');
    }

    const auto storage = Open();
    EXPECT_EQ(storage->Get("old"), "");
    storage->Set("new", std::to_string(length));
    EXPECT_EQ(Open()->Get("new"), std::to_string(length));
  }
}

TEST_P(StorageTest, AFileDamagedWhileInUseIsRebuiltWithEveryValueOfTheRun) {
  for (const std::size_t length : {0, 7, 5000}) {
    const auto storage = Open();
    // Values this run has not set before, since an unchanged value is not written again.
    storage->Set("server", std::to_string(length) + "区");
    storage->Set("account", std::to_string(length));
    for (const fs::path& file : fs::directory_iterator(profile_)) {
      std::ofstream(file) << std::string(length, 'x');
    }
    // The two earlier values are not set again. They can only reach the new file if the store kept
    // them and writes them along with this one.
    storage->Set("guide", std::to_string(length));

    const auto reopened = Open();
    EXPECT_EQ(reopened->Get("server"), std::to_string(length) + "区") << length;
    EXPECT_EQ(reopened->Get("account"), std::to_string(length)) << length;
    EXPECT_EQ(reopened->Get("guide"), std::to_string(length)) << length;
  }
}

TEST_P(StorageTest, AFailedSaveIsLoggedWithoutTheValueAndLastsForTheRun) {
  // A plain file named like the parent folder keeps the profile folder from being created, so the
  // save must fail.
  std::ofstream(home_ / "profiles") << "a file in the folder's way";
  const auto storage = Open();
  testing::internal::CaptureStderr();
  storage->Set("password", "hunter2");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              AllOf(HasSubstr("cannot save"), Not(HasSubstr("hunter2"))));
  // The value now lives in memory alone, and the run goes on with it.
  EXPECT_EQ(storage->Get("password"), "hunter2");
}

// The names go by position, so they must follow the order of the two functions.
INSTANTIATE_TEST_SUITE_P(Both, StorageTest, testing::Values(OpenSettings, OpenSealed),
                         [](const auto& test) { return test.index == 0 ? "Settings" : "Credentials"; });

TEST(SealedCredentials, AreNeverInTheClearAndOnlyTheOwnerMayReadThem) {
  const playtest::TempFolder profile;
  OpenSealed(profile.Path())->Set("password", "hunter2");
  int files = 0;
  for (const fs::path& file : fs::directory_iterator(profile.Path())) {
    ++files;
    EXPECT_THAT(Contents(file), Not(HasSubstr("hunter2")));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  // The sealed file and its key. The count also shows that the loop above had files to check.
  EXPECT_EQ(files, 2);

  // With another key in place the sealed file no longer opens, and the password reads as never
  // saved.
  std::ofstream(profile / "credentials.key") << std::string(32, 'k');
  EXPECT_EQ(OpenSealed(profile.Path())->Get("password"), "");
}

// Until a write replaces them, the saved credentials are lost, and the login says so.
TEST(SealedCredentials, StayUnreadableUntilAWriteReplacesThem) {
  const playtest::TempFolder profile;
  OpenSealed(profile.Path())->Set("password", "hunter2");
  // A folder where the key was: the file cannot be opened, nor a new key put in its place.
  fs::remove(profile / "credentials.key");
  fs::create_directory(profile / "credentials.key");

  const auto storage = OpenSealed(profile.Path());
  EXPECT_TRUE(storage->Unreadable());
  testing::internal::CaptureStderr();
  storage->Set("account", "traveller");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
  EXPECT_TRUE(storage->Unreadable()) << "the write failed";

  fs::remove(profile / "credentials.key");
  // The same store recovers once a key can be written. The value differs from the one that failed,
  // because an unchanged value is not written again.
  storage->Set("account", "wayfarer");
  EXPECT_FALSE(storage->Unreadable());
  EXPECT_EQ(OpenSealed(profile.Path())->Get("account"), "wayfarer");
}

// What outlives a run of the game.
struct Desktop {
  // A keyring that refuses still hands out its entries and turns down new ones. One that hangs
  // does not answer a load until it is told to stop.
  enum class Mood { kAnswers, kRefuses, kHangs };

  Mood mood = Mood::kAnswers;
  Entries entries;
  // Atomic because the test waits on it while the store may be made on another thread.
  std::atomic<int> stores = 0;
};

class FakeKeyring final : public Keyring {
 public:
  explicit FakeKeyring(Desktop& desktop) : desktop_(desktop) {}

  std::optional<Entries> Load(const std::stop_token& stop) override {
    if (desktop_.mood != Desktop::Mood::kHangs) return desktop_.entries;
    std::latch stopped(1);
    // If the stop was requested before this line, the callback runs right here, so the wait below
    // ends in either case.
    const std::stop_callback on_stop(stop, [&stopped] { stopped.count_down(); });
    stopped.wait();
    return std::nullopt;
  }

  bool Store(const std::string& key, const std::string& value, const std::stop_token& /*stop*/) override {
    const bool accepted = desktop_.mood == Desktop::Mood::kAnswers;
    if (accepted) desktop_.entries[key] = value;
    // Refusals count too, or a test would wait for them forever. The entry is written first, so
    // whoever wakes up finds it.
    ++desktop_.stores;
    desktop_.stores.notify_all();
    return accepted;
  }

 private:
  Desktop& desktop_;
};

class KeyringTest : public testing::Test {
 protected:
  // A minute is far longer than a test should take, so one that waits for the keyring by mistake
  // is plain to see.
  Credentials Open(std::chrono::milliseconds patience = 1min) {
    return {profile_.Path(), std::make_unique<FakeKeyring>(desktop_), patience};
  }

  void SetAndAwaitTheKeyring(std::string_view password) {
    Credentials credentials = Open();
    credentials.Set("password", password);
    // Blocks while the count is still 0, so it waits for the first store on this Desktop and would
    // not wait for a second.
    desktop_.stores.wait(0);
    EXPECT_EQ(credentials.Get("password"), password);
  }

  playtest::TempFolder profile_;
  Desktop desktop_;
};

TEST_F(KeyringTest, OneThatAnswersTakesTheCredentialsOutOfTheFile) {
  SetAndAwaitTheKeyring("hunter2");
  // Once the keyring has accepted the password, no copy may stay behind in the profile.
  EXPECT_FALSE(fs::exists(profile_ / "credentials.sealed"));
  EXPECT_EQ(Open().Get("password"), "hunter2");
}

TEST_F(KeyringTest, WhatItRefusedStaysInTheFileAndWinsOverItsOlderValue) {
  // Both places hold a password at the next start, and the refused one in the file is the newer.
  desktop_.entries = {{"password", "older"}};
  desktop_.mood = Desktop::Mood::kRefuses;
  SetAndAwaitTheKeyring("newer");
  EXPECT_EQ(Open().Get("password"), "newer");
}

TEST_F(KeyringTest, OneThatHangsHoldsUpNeitherReadingNorSavingNorLeaving) {
  desktop_.mood = Desktop::Mood::kHangs;
  // Nothing is saved yet, so the read has to wait for the keyring and gives up after 10
  // milliseconds. The two lines below keep the full minute and would stall if saving, closing or
  // reading a saved value waited for it.
  EXPECT_EQ(Open(10ms).Get("password"), "");
  Open().Set("password", "hunter2");
  EXPECT_EQ(Open().Get("password"), "hunter2");
}

}  // namespace
}  // namespace local
