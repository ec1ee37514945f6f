#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "engine/button.h"
#include "playtest/driver.h"

namespace playtest {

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
  engine::Handle<engine::Button> PickTappable(std::vector<engine::Handle<engine::Button>>& buttons);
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
