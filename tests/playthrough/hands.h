#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/driver.h"

namespace playthrough {

// All that the scripted player can do to the game: a finger, a keyboard and patience. After each gesture it
// lets spinners and celebrations pass and closes the guide's pictures, as a person would. Whatever cannot be
// done throws `playtest::Failure`.
class Hands {
 public:
  explicit Hands(playtest::Driver& driver) : driver_(driver) {}

  // Waits until the button can be tapped.
  void Tap(std::string_view handler, std::optional<int> tag = {});
  bool TapIfPossible(std::string_view handler);
  void Touch(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Type(int box, std::string_view text);

  void WaitUntil(std::string_view what, const std::function<bool()>& done);
  // Leaves the game running and does something else.
  void StayAway(double seconds);

  // Scrolls the horizontal list under the named node until that cell is in view, and gives its box.
  engine::Rect ScrollTo(std::string_view holder, int cell);

  int Gestures() const { return gestures_; }
  double SecondsWatched() const { return seconds_watched_; }
  double SecondsAway() const { return seconds_away_; }

 private:
  void Wait();
  void Settle();

  playtest::Driver& driver_;
  int gestures_ = 0;
  double seconds_watched_ = 0;
  double seconds_away_ = 0;
};

// Whether that layout is one of the open screens.
bool IsOpen(std::string_view layout);
bool CanTap(std::string_view handler, std::optional<int> tag = {});

}  // namespace playthrough
