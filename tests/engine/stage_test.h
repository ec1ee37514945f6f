/*
 * Gives the engine tests a fixture that owns a stage and drives it by hand: time passes only when
 * a test calls Update, directly or through Wait and Drag, and touches come in as plain calls. What
 * the stage does comes back in three ways: draw commands picked out by type, names that Note's
 * callbacks append to `events`, and messages that the error handler appends to `errors`. TearDown
 * demands that `errors` is empty, so a test that provokes errors has to take them out before it
 * ends.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/stage.h"
#include "playtest/temp_folder.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HalfWidthLatinFont : public FontMetrics {
 public:
  float Advance(char32_t character) const override { return character < 0x80 ? 0.5F : 1; }
};

// A stage with an empty scene, over the fixture folder. An error that a test does not take fails it.
class StageTest : public testing::Test {
 protected:
  StageTest() {
    WritePng("sheet.png", 200, 200);
    stage.GetAssets().AddAtlas("sheet.plist");
    stage.SetErrorHandler(
        [this](std::string_view message, std::string_view) { errors.emplace_back(message); });
    stage.RunScene(scene);
  }
  void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

  void Write(const std::string& file, std::string_view content) {
    std::filesystem::create_directories((scratch / file).parent_path());
    std::ofstream(scratch / file, std::ios::binary) << content;
  }
  // The engine reads no more than the header.
  void WritePng(const std::string& file, unsigned char width, unsigned char height) {
    // The length is spelt out because the literal holds zero bytes, where a plain C string would
    // end. Width fills bytes 16 to 19 and height 20 to 23, highest byte first, so the last byte of
    // each is enough up to 255.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\0\0\0\0\0", 24);
    header[19] = static_cast<char>(width);
    header[23] = static_cast<char>(height);
    Write(file, header);
  }

  void Wait(float seconds) {
    // Rounds to whole frames: 0.1 seconds makes six updates, and less than half a frame makes
    // none.
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) stage.Update(1.F / 60);
  }
  void Tap(Vec2 point) {
    stage.TouchBegan(point);
    stage.TouchEnded(point);
  }
  // Over ten frames. The finger then rests for `hold` seconds before it lifts.
  void Drag(Vec2 from, Vec2 to, float hold = 0) {
    stage.TouchBegan(from);
    for (int step = 1; step <= 10; ++step) {
      stage.TouchMoved(from + (to - from) * (static_cast<float>(step) / 10));
      stage.Update(1.F / 60);
    }
    Wait(hold);
    stage.TouchEnded(to);
  }

  template <class Command>
  std::vector<Command> Drawn() {
    std::vector<Command> commands;
    for (const DrawCommand& command : stage.Draw()) {
      if (const auto* wanted = std::get_if<Command>(&command)) commands.push_back(*wanted);
    }
    return commands;
  }

  // A callback of any signature that notes that it ran.
  auto Note(std::string event) {
    // Takes the name by value, as the callback often outlives the call that made it.
    return [this, event](auto&&...) { events.push_back(event); };
  }

  template <class Function>
  static std::string ErrorOf(Function function) {
    try {
      function();
    } catch (const Error& error) {
      return error.what();
    }
    return "no error";
  }

  // The stage is built from the folder's path and the font, so both must be declared before it.
  playtest::TempFolder scratch;
  HalfWidthLatinFont font;
  Stage stage{{scratch.Path(), "tests/engine/fixture"}, font};
  Ref<Node> scene = Make<Node>();
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01F;
}

}  // namespace engine
