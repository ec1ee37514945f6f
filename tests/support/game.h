#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout.h"
#include "playtest/interpreter.h"
#include "playtest/scene.h"

namespace test {

// The real game, driven by playtest commands. A command that fails, or a handler that throws, fails the test.
class Game {
 public:
  explicit Game(const playtest::Options& options = {});
  ~Game();

  // One command a line. `run` finds its scripts in tests/journeys.
  void Do(std::string_view commands);
  // Whether one command succeeds; its failure is not the test's.
  bool Try(std::string_view command);
  playtest::Driver& Driver() { return driver_; }

  // The main page with the realm held and the guide done, to be fed by `Stub` and `call`.
  void OpenHeldMainPage();
  // A query's answer from now on, as a text.
  void StubText(std::string_view query, std::string_view text);
  // Calls an entry point with a status and a JSON text.
  void Answer(std::string_view entry_point, int status, std::string_view json);

  // The calls since the last `Sent` whose names start so, each as `CSysNetBuy(12)` or `CSysNetSell("7")`.
  std::vector<std::string> Sent(std::string_view prefix = "CSysNet");

  // The layouts that are children of the game layer, bottom first.
  static std::vector<std::string> Screens();
  static bool Shown(std::string_view layout);
  // The topmost node of that name, visible or not. Absent when there is none.
  static engine::Handle<engine::Node> Node(std::string_view name);
  // What the labels in and under that node say, joined.
  static std::string Text(std::string_view name);
  // The pictures that are visible in and under that node, in drawing order.
  static std::vector<std::string> Images(std::string_view name);

 private:
  playtest::Driver driver_;
  playtest::Interpreter interpreter_{driver_};
};

}  // namespace test
