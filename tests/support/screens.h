#pragma once

#include <span>
#include <string>
#include <string_view>

// Every screen of the game, with the playtest commands (one a line) that lead to it and away again.
namespace test {

// Where a visit begins and ends. Each is a script, named from tests/journeys, to run after start-up.
inline constexpr std::string_view kAtLoginMenu = "steps/login_menu.play";
inline constexpr std::string_view kAtMainPage = "steps/well_off_player.play";

struct ScreenVisit {
  std::string_view name;    // unique, and fit to name a test or a file
  std::string_view layout;  // that is shown while the screen is open
  std::string reach;        // from the start to where `open` works
  std::string open;         // one command; the screen is there when it returns
  std::string close;        // back to where `open` works again
  std::string leave;        // from there back to the start
  std::string_view start = kAtMainPage;
};

// Those with the same start follow one another, and can be visited in a row.
std::span<const ScreenVisit> AllScreens();

}  // namespace test
