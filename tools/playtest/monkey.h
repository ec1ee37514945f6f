#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/random.h"
#include "engine/button.h"
#include "playtest/driver.h"

namespace playtest {

// The buttons that a touch would click, but for those that leave the game.
std::vector<engine::Handle<engine::Button>> SafeButtons();

// Plays at random, and never confirms an exit. It prefers the handlers it has tapped least, which takes it
// past the close buttons and deep into the screens.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(~driver.GetOptions().seed) {}

  void Act();
  // How often each handler was tapped.
  const std::map<std::string, int>& Taps() const { return taps_; }

 private:
  template <class List>
  const auto& Pick(const List& list) {
    return list[random_.Draw(static_cast<int>(list.size())) - 1];
  }

  std::optional<engine::Vec2> SafePoint();
  void TapControl();
  void Touch();
  void Drag();
  void Type();
  void Back();
  void Wait();

  Driver& driver_;
  game::Random random_;
  std::map<std::string, int> taps_;
};

}  // namespace playtest
