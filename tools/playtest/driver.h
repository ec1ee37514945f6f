#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace playtest {

class Recorder;

struct Options {
  std::filesystem::path home;  // a temporary folder when empty
  std::string profile = "default";
  std::uint64_t seed = 1;
  std::string channel = "1";
  int payment = 0;
  std::filesystem::path tables;
};

// A command that could not be carried out.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real game without a window, on a virtual clock. One exists at a time. Start-up has run, and no frame
// yet.
class Driver {
 public:
  explicit Driver(const Options& options);
  ~Driver();

  void Wait(double seconds);
  // Moves the realm's clock on, with no frames.
  void Skip(double seconds);
  // Throws Failure when no touch would click such a button.
  void Tap(std::string_view handler, std::optional<int> tag = {});
  void Touch(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  // Edit boxes count from 1.
  void Type(int box, std::string_view text);
  void Back();
  void Hold(bool hold);
  // Before an entry point is called from outside, so that the local layer does not answer as well.
  void Forestall(std::string_view entry_point);
  void Shot(const std::filesystem::path& png);
  // Is handed each frame's draw list as it is drawn, for a window that shows them.
  void OnDrawn(std::function<void(const engine::DrawList&)> drawn);

  Recorder& GetRecorder();
  const Options& GetOptions() const;
  int FramesDrawn() const;
  // What has reached the error handler since the last call.
  std::vector<std::string> TakeErrors();
  bool ErrorHandlerRan() const;

 private:
  void Frame();

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace playtest
