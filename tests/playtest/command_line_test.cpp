/*
 * Runs the playtest program as a separate process, as a script would, and checks its exit status,
 * its answers and its log. Play writes the commands to a file, has the shell connect the three
 * streams to files and reads two of them back. Each test works in a temporary folder of its own,
 * which is also the program's working folder, so relative paths in the options lead there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "playtest/temp_folder.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The program as a script sees it.
class CommandLine : public testing::Test {
 protected:
  struct Run {
    int status = 0;
    std::vector<std::string> answers;
    std::vector<std::string> log;
  };

  // Commands, answers and log are overwritten by each run. Other files stay, which lets a second
  // run in the same test find the home of the first.
  Run Play(std::string_view options, std::string_view commands) const {
    Write("commands", commands);
    // The paths are quoted against spaces. The options are not, so the shell splits them into
    // words and they bring quotes of their own, as in --home ''.
    const std::string shell = fmt::format("cd '{}' && '{}' {} <commands >answers 2>log",
                                          folder_.Path().string(), KESTRUNE_PLAYTEST, options);
    const int outcome = std::system(shell.c_str());
    // The exit code means something only after a normal exit. A crash gives -1, which matches no
    // status expected here.
    return {WIFEXITED(outcome) ? WEXITSTATUS(outcome) : -1, Lines("answers"), Lines("log")};
  }

  void Write(std::string_view file, std::string_view text) const {
    std::ofstream(folder_.Path() / file) << text;
  }

 private:
  std::vector<std::string> Lines(std::string_view file) const {
    std::ifstream stream(folder_.Path() / file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }

  playtest::TempFolder folder_;
};

// Ends with a line break, so that further commands can simply be added.
constexpr std::string_view kToLoginMenu = "wait 0.5\ntap UISysNotesCloseClick\n";

TEST_F(CommandLine, ABadOptionGetsOneLine) {
  // Each of these must stop the program before it answers the "stats" command.
  for (const char* options :
       {"--dance", "--profile ../other", "--payment 9", "--tables nowhere", "--home ''"}) {
    const Run run = Play(options, "stats");
    EXPECT_EQ(run.status, 1) << options;
    EXPECT_THAT(run.answers, IsEmpty()) << options;
    EXPECT_THAT(run.log, SizeIs(1)) << options;
  }
}

TEST_F(CommandLine, AFailedCommandSetsTheStatusAndTheRunGoesOn) {
  const Run run = Play("", "dance\n\n# a comment\nwait 0.1");
  EXPECT_EQ(run.status, 1);
  // Four lines but two answers: the empty line and the comment get none. The status stays 1
  // although the last command succeeded.
  EXPECT_THAT(run.answers, ElementsAre(StartsWith(R"({"ok":false,"error":)"), R"({"ok":true})"));
}

TEST_F(CommandLine, TheRealmsLogStaysOutOfTheAnswers) {
  // The doubled braces are for fmt and reach the program as single ones. The server's number is
  // "x", so the realm has to cope with one that is not numeric.
  const Run run = Play("", fmt::format(R"({}
      stub CLoginGetServerList "{{\"serverList\":[{{\"ChannelServerNo\":\"x\",\"ChannelStatus\":2,\"channelRecommend\":1}}]}}"
      call ProgressLoadFinishCallBack
      call ConnectLoginCallback [6])",
                                       kToLoginMenu));
  EXPECT_THAT(run.log, Contains(HasSubstr("realm: CSysNetLoginGame")));
  EXPECT_THAT(run.answers, Each(R"({"ok":true})"));
}

TEST_F(CommandLine, TheRealmStartsOnSparseTables) {
  for (const char* table : {"Item.json", "Attribute.json", "Scene.json", "FlipHero.json"}) {
    // One row without any field and one with a null name, for each of the four tables.
    Write(table, R"([{}, {"ID": 1, "Name": null}])");
  }
  EXPECT_EQ(Play("--tables .", kToLoginMenu).status, 0);
}

TEST_F(CommandLine, APlatformIdOfAnEarlierRunIsMasked) {
  const std::string start = fmt::format("{}tap UILoginMenuStartGameClick\n", kToLoginMenu);
  // An assertion, since the second run proves nothing unless this one got through the platform
  // login. The second run names no channel and shares just the home folder.
  ASSERT_EQ(Play("--home home --channel qihoo360", start + "tap SandboxLoginConfirmClick\nwait 0.5").status,
            0);
  EXPECT_THAT(Play("--home home", start + "sent").answers, Contains(HasSubstr(R"("***","***")")));
}

TEST_F(CommandLine, TheSameSeedGivesTheSameRun) {
  const std::string commands =
      fmt::format("{}tap UILoginMenuStartGameClick\nmonkey 300\nsent\ntree", kToLoginMenu);
  const Run first = Play("--payment 8 --seed 5", commands);
  // Makes sure that the run got past the login, so that the comparison below is not between two
  // early failures.
  EXPECT_THAT(first.answers, Contains(HasSubstr("CSysNetEnterGame")));
  // Compared inside EXPECT_TRUE, so a failure does not print both long lists of answers.
  EXPECT_TRUE(first.answers == Play("--payment 8 --seed 5", commands).answers);
}

}  // namespace
