#pragma once

#include <optional>

#include "core/random.h"
#include "playtest/driver.h"

namespace playtest {

// Plays at random, and never confirms an exit.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(~driver.GetOptions().seed) {}

  void Act();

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
};

}  // namespace playtest
