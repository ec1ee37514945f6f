/*
 * Checks the border between the game and the native side in both directions. Inward, the JSON
 * arguments of a call are fitted to the parameters of a C++ handler, and a handler that throws
 * must not stop the events after it. Outward, the recorded calls show how passwords and empty item
 * numbers are passed on.
 */
#include "native/entry_points.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "support/game.h"

namespace native {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cleared before each call, so an empty string afterwards means that Probe did not run.
std::string received;

void Probe(int code, std::optional<std::string> name, const Content& json) {
  received = fmt::format("{} {} {}", code, name.value_or("-"), json.Int("n"));
}

void Thrower() { throw std::logic_error("a bug"); }

TEST(EntryPoints, ArgumentsThatDoNotFitRunNothing) {
  test::Game game;
  Offer("Probe", Probe);
  // Extra arguments are dropped, and missing or null ones are taken as absent if the parameter
  // allows it. Unreadable JSON text counts as empty, even 100,000 open brackets, which a parser
  // that recurses without limit would not survive. The whole number is required: text, a fraction
  // or 1e30, far beyond an int, keeps the handler from running, as does a wrong type further on.
  const std::pair<std::string, std::string_view> cases[] = {
      {R"([1, "a", "{\"n\":\"7\"}", "extra"])", "1 a 7"},
      {"[2]", "2 - 0"},
      {R"([3, null, "{broken"])", "3 - 0"},
      {R"([4, null, ")" + std::string(100'000, '[') + R"("])", "4 - 0"},
      {"[]", ""},
      {R"(["1"])", ""},
      {"[1.5]", ""},
      {"[1e30]", ""},
      {"[1, 2]", ""},
      {R"([1, "a", {}])", ""},
  };
  for (const auto& [arguments, expected] : cases) {
    received.clear();
    game.Do("call Probe " + arguments);
    // Cut to 40 characters because of the case with 100,000 brackets.
    EXPECT_EQ(received, expected) << arguments.substr(0, 40);
  }
  EXPECT_FALSE(game.Try("call NoSuchEntryPoint"));
}

TEST(EntryPoints, AHandlerThatThrowsIsLoggedAndTheNextEventIsHandled) {
  test::Game game;
  Offer("Thrower", Thrower);
  testing::internal::CaptureStderr();
  // The back key comes after the throw, and its dialog proves that events are still handled.
  game.Do("call Thrower\nback\nexpect 您确定离开游戏吗");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(HasSubstr(std::string(40, '-')), HasSubstr("Thrower")));
  EXPECT_THAT(game.Driver().TakeErrors(), ElementsAre("a bug"));
}

TEST(Seam, PasswordsAreNotRecordedAndNoItemIsTheNumberZero) {
  test::Game game;
  game.Do("hold on");
  game::SysNetLoginGame(0, "device", "user", "secret", "mac", "appstore", "1");
  game::SysNetPutOnEquipment("501", "701", "");
  // The password is masked in the record itself. An empty item number goes out as a bare 0, unlike
  // the quoted ones before it.
  EXPECT_THAT(game.Sent(), ElementsAre(R"(CSysNetLoginGame(0,"device","user","***","mac","appstore","1"))",
                                       R"(CSysNetPutOnEquipment("501","701",0))"));
}

}  // namespace
}  // namespace native
