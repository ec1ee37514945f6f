/*
 * Plays the game from code, one simulated frame at a time. Touches, the back key and waits go
 * through Frame, which updates the stage, draws it when needed and passes the draw list to the
 * listener. Time is counted from frames and skips instead of being measured, so the game's clock
 * does not depend on the speed of the machine. Everything lives in Parts, including the errors
 * that the start-up callback collects until TakeErrors fetches them.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <cmath>

#include "app/start_up.h"
#include "engine/edit_box.h"
#include "engine/stage.h"
#include "local/layer.h"
#include "local/paths.h"
#include "playtest/recorder.h"
#include "playtest/scene.h"
#include "playtest/temp_folder.h"
#include "sdl/screenshot.h"

namespace playtest {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDragFrames = 20;
constexpr std::int64_t kMicroseconds = 1'000'000;
constexpr std::int64_t kStartTime = 1'799'035'200;  // Monday 4 January 2027, noon in China

}  // namespace

// The order of the fields matters: the font exists before the stage and camera that take it, and
// the recorder is destroyed before the layer it was made from.
struct Driver::Parts {
  explicit Parts(Options given) : options(std::move(given)) {
    // Settled before the layer is opened, which needs the path. The temporary folder is held as a
    // field to last as long as the rest.
    if (options.home.empty()) options.home = temporary_home.emplace().Path();
    // The clock keeps a pointer to this object, so Parts must not move; Driver holds it through a
    // unique_ptr.
    layer = local::OpenLayer({.home = options.home,
                              .profile = options.profile,
                              .channel = options.channel,
                              .payment = options.payment,
                              .replacement_tables = options.tables,
                              .use_keyring = false,
                              .seed = options.seed,
                              .clock = [this] { return Now(); }},
                             device);
    recorder = std::make_unique<Recorder>(*layer);
  }

  std::int64_t Now() const {
    // Multiplied before it is divided, so that rounding does not add up: frame 1 is at 16,666
    // microseconds, frame 3 at exactly 50,000. After 90 frames and a skip of 2 seconds the clock
    // has advanced by 3.5 seconds.
    return kStartTime * kMicroseconds + skipped + frames * kMicroseconds / kFramesPerSecond;
  }

  Options options;
  std::optional<TempFolder> temporary_home;
  std::int64_t skipped = 0;  // microseconds
  std::int64_t frames = 0;
  int frames_drawn = 0;
  std::function<void(const engine::DrawList&)> drawn;
  std::vector<std::string> errors;
  bool error_handler_ran = false;

  sdl::Font font{local::FontFile()};
  engine::Device device;
  engine::Stage stage{local::ResourceFolders(), font};
  sdl::Camera camera{font};
  std::unique_ptr<local::Layer> layer;
  std::unique_ptr<Recorder> recorder;
};

Driver::Driver(const Options& options) : parts_(std::make_unique<Parts>(options)) {
  game::StartUp(*parts_->recorder, options.seed, [&parts = *parts_](std::string_view message) {
    parts.errors.emplace_back(message);
    parts.error_handler_ran = true;
  });
}

// Defined here because destroying the unique_ptr needs the complete Parts.
Driver::~Driver() = default;

void Driver::Frame() {
  // Counted even if nothing is drawn, as the clock depends on it.
  ++parts_->frames;
  parts_->stage.Update(1.0F / kFramesPerSecond);
  if (!parts_->stage.NeedsDraw()) return;
  const engine::DrawList& list = parts_->stage.Draw();
  ++parts_->frames_drawn;
  if (parts_->drawn) parts_->drawn(list);
}

void Driver::Wait(double seconds) {
  // Half a second is 30 frames; zero or less runs none.
  for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) Frame();
}

// Only the clock jumps. No frame runs, so the stage is not updated for the skipped time.
void Driver::Skip(double seconds) { parts_->skipped += std::llround(seconds * kMicroseconds); }

void Driver::Tap(std::string_view handler, std::optional<int> tag) {
  engine::Handle<engine::Button> topmost;
  // The loop does not stop at a match, so the last one wins.
  for (const auto& button : Showing<engine::Button>()) {
    if (button->HandlerName() == handler && (!tag || button->Tag() == tag)) topmost = button;
  }
  // An empty text means that the tap can go ahead.
  const std::string_view obstacle = topmost ? Obstacle(topmost) : "there is no such visible control";
  if (!obstacle.empty()) throw Failure(fmt::format("cannot tap {}: {}", handler, obstacle));
  Touch(topmost->ScreenBox().Centre());
}

void Driver::Touch(engine::Vec2 point) {
  parts_->stage.TouchBegan(point);
  // Lets the stage run one frame while the finger is down, before it is lifted.
  Frame();
  parts_->stage.TouchEnded(point);
  Frame();
}

void Driver::Drag(engine::Vec2 from, engine::Vec2 to) {
  parts_->stage.TouchBegan(from);
  for (int frame = 1; frame < kDragFrames; ++frame) {
    Frame();
    // The steps run from 1/19 to 19/19 of the way, so the last move arrives exactly at `to` before
    // the touch ends there.
    parts_->stage.TouchMoved(from + (to - from) * (static_cast<float>(frame) / (kDragFrames - 1)));
  }
  parts_->stage.TouchEnded(to);
  Frame();
}

void Driver::Type(int box, std::string_view text) {
  const auto boxes = Showing<engine::EditBox>();
  // Boxes are numbered from 1, among those now showing.
  if (box < 1 || box > std::ssize(boxes)) throw Failure(fmt::format("there is no edit box {}", box));
  // Unlike Touch and Back, this runs no frame.
  boxes[box - 1]->SetValue(text);
}

void Driver::Back() {
  parts_->stage.PressKey(engine::Key::kBack);
  Frame();
}

void Driver::Hold(bool hold) { parts_->layer->HoldRealm(hold); }

void Driver::Forestall(std::string_view entry_point) { parts_->layer->Forestall(entry_point); }
// Draws whether or not the stage asks for it, and neither counts the frame as drawn nor calls the
// listener.
void Driver::Shot(const std::filesystem::path& png) { parts_->camera.Save(parts_->stage.Draw(), png); }

void Driver::OnDrawn(std::function<void(const engine::DrawList&)> drawn) { parts_->drawn = std::move(drawn); }

Recorder& Driver::GetRecorder() { return *parts_->recorder; }
const Options& Driver::GetOptions() const { return parts_->options; }
int Driver::FramesDrawn() const { return parts_->frames_drawn; }
std::vector<std::string> Driver::TakeErrors() { return std::exchange(parts_->errors, {}); }
// Stays true after TakeErrors has emptied the list, so it speaks for the whole run.
bool Driver::ErrorHandlerRan() const { return parts_->error_handler_ran; }

}  // namespace playtest
