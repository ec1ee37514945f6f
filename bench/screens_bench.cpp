/*
 * Measures whole screens as a player meets them: opening each for the first time and again,
 * painting the main page, and the memory held after a tour of all screens and maps. Player drives
 * the game with text commands, and a ScreenVisit supplies those that reach, open, close and leave
 * a screen. What the stage then draws goes to a decoder alone, to an offscreen renderer or to a
 * real window, depending on the benchmark.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/text.h"
#include "engine/stage.h"
#include "local/paths.h"
#include "native/calls.h"
#include "playtest/interpreter.h"
#include "sdl/decoder.h"
#include "sdl/display.h"
#include "sdl/memory.h"
#include "sdl/music.h"
#include "sdl/offscreen.h"
#include "support/screens.h"

namespace {

using engine::Stage;
using test::ScreenVisit;

constexpr int kMaps = 6;

class Player {
 public:
  explicit Player(std::string_view start) {
    interpreter_.SetFolder(local::ResourceFolders().back() / "../tests/journeys");
    Do(fmt::format("run {}", start));
  }

  // Runs one command per line. The first answer that is not ok ends the run by throwing its line;
  // a command that gives no answer counts as done.
  void Do(std::string_view commands) {
    for (const std::string_view command : game::split(commands, "\n")) {
      const auto answer = interpreter_.Run(command);
      if (answer && !answer->ok) throw playtest::Failure(answer->line);
    }
  }

 private:
  // The interpreter is built on the driver, so the driver has to be declared first.
  playtest::Driver driver_{{}};
  playtest::Interpreter interpreter_{driver_};
};

// Decodes what the renderer would, without handing it to a graphics driver.
class Pictures {
 public:
  // As the loading screen leaves them.
  Pictures() {
    sdl::TuneHeap();
    // These atlases count as loaded from the start, so their decoding never enters a measurement.
    for (const char* atlas : {"kit/kit", "ResIcon/level", "ResIcon/orther", "ResIcon/resicon"}) {
      loaded_.push_back(&Stage::Current().GetAssets().GetTexture(fmt::format("{}.png", atlas)));
    }
  }

  // Decodes the frame's textures that are not in loaded_ yet, and works out the outlines of its
  // stencils. Each texture is added to loaded_ as it is taken, so a later frame does not decode it
  // again.
  void Load(const engine::DrawList& frame) {
    std::vector<const engine::Texture*> missing = sdl::TexturesOf(frame);
    std::erase_if(missing, [this](auto* texture) { return std::ranges::count(loaded_, texture) > 0; });
    // With A, B and C missing, the decoder is offered {A, B, C}, then {B, C}, then {C}, and the
    // front one is taken each time. It thus knows what comes next while the current one is
    // awaited.
    for (std::span rest(missing); !rest.empty(); rest = rest.subspan(1)) {
      decoder_.WorkAhead(rest);
      decoder_.Take(*loaded_.emplace_back(rest.front()));
    }
    for (const engine::DrawCommand& command : frame) {
      if (const auto* stencil = std::get_if<engine::PushStencil>(&command)) stencils_.Find(*stencil, {1, 1});
    }
  }

 private:
  sdl::Decoder decoder_;
  sdl::StencilOutlines stencils_;
  std::vector<const engine::Texture*> loaded_;
};

// Each time in a new game, so that layouts and skeletons are read from their files too.
void OpenFirstTime(benchmark::State& state, const ScreenVisit& screen) {
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    {
      Player player(screen.start);
      player.Do(screen.reach);
      // Declared after the player, so that it goes first: it holds pointers to textures that
      // belong to the player's stage.
      Pictures pictures;
      // Decodes what is on screen before the opening, so that the timed load below pays only for
      // pictures that the new screen brings.
      pictures.Load(Stage::Current().Draw());
      state.ResumeTiming();
      player.Do(screen.open);
      pictures.Load(Stage::Current().Draw());
      // Paused before the scope ends, to keep the destruction of the game and the decoder out of
      // the figure.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

// The first opening is untimed, and so is the closing in each round. Only the reopening and the
// draw list that follows it are measured.
void OpenAgain(benchmark::State& state, const ScreenVisit& screen) {
  Player player(screen.start);
  player.Do(screen.reach);
  player.Do(screen.open);
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    player.Do(screen.close);
    state.ResumeTiming();
    player.Do(screen.open);
    benchmark::DoNotOptimize(Stage::Current().Draw().data());
  }
}

// The lambda runs while the program's static objects are initialised, so the benchmarks are
// registered before main. The constant exists only to trigger that. Each screen gets one entry per
// group, named after the group and the screen.
[[maybe_unused]] const bool kRegistered = [] {
  const auto add = [](std::string_view group, auto measure, int iterations) {
    for (const ScreenVisit& screen : test::AllScreens()) {
      benchmark::RegisterBenchmark(fmt::format("{}/{}", group, screen.name).c_str(), measure, screen)
          ->Iterations(iterations)
          ->MeasureProcessCPUTime()
          ->Unit(benchmark::kMillisecond);
    }
  };
  add("OpenAgain", OpenAgain, 20);
  add("OpenFirstTime", OpenFirstTime, 3);
  return true;
}();

// With a software driver, the processor time is that of painting the pixels.
void PaintMainPage(benchmark::State& state, bool whole) {
  Player player(test::kAtMainPage);
  sdl::Font font(local::FontFile());
  const sdl::OffscreenWindow window(sdl::kWindowSize.x, sdl::kWindowSize.y);
  sdl::Renderer renderer(window.Get(), font);
  SDL_Color pixel{};
  const auto paint = [&] {
    player.Do("wait 0.0167");
    // For a whole repaint, the lowest bit of the frame number flips the lowest bit of the first
    // command's red, so the tint differs between an even and an odd frame. That command has to be
    // a DrawQuad, or std::get throws.
    engine::DrawList frame = Stage::Current().Draw();
    // A backdrop of another tint is as good as one that has scrolled.
    if (whole) std::get<engine::DrawQuad>(frame.front()).color.r ^= Stage::Current().FrameNumber() % 2;
    renderer.Draw(frame);
    const SDL_Rect corner{0, 0, 1, 1};  // reading it waits for the driver
    SDL_RenderReadPixels(SDL_GetRenderer(window.Get()), &corner, sdl::Picture::kFormat, &pixel,
                         sizeof(pixel));
  };
  // Five frames go by untimed, so that the cost of drawing things for the first time stays out of
  // the figure.
  for (int warm_up = 0; warm_up < 5; ++warm_up) paint();
  for ([[maybe_unused]] auto each : state) paint();
  state.counters["pixels"] = renderer.PaintedPixels();
}
BENCHMARK_CAPTURE(PaintMainPage, standing, false)
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintMainPage, whole, true)
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The second number in statm is the count of resident pages: 25600 pages of 4096 bytes give 100
// MiB. If the file cannot be read, pages stays 0 and so does the result.
double ResidentMebibytes() {
  double size = 0;
  double pages = 0;
  std::ifstream("/proc/self/statm") >> size >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Shows every screen and every map in a real window, and returns the most that was resident after any.
double Tour(sdl::Display& display, Player& player) {
  double most = 0;
  // Memory is sampled once, after three shown frames, so a peak between two calls goes unseen.
  const auto look = [&] {
    for (int frame = 0; frame < 3; ++frame) {
      player.Do("wait 0.2");
      display.Show(Stage::Current().Draw());
    }
    most = std::max(most, ResidentMebibytes());
  };
  // Visits the screens that begin at the given start. Each is closed and left again, because the
  // next one's commands count on being back at that start.
  const auto visit_from = [&](std::string_view start) {
    for (const ScreenVisit& screen : test::AllScreens()) {
      if (screen.start != start) continue;
      player.Do(screen.reach + '\n' + screen.open);
      look();
      player.Do(screen.close + '\n' + screen.leave);
    }
  };
  visit_from(test::kAtLoginMenu);
  // From here on the game is at the main page, so the login menu's screens have to be visited
  // before this.
  player.Do(fmt::format("call ProgressLoadFinishCallBack\nrun {}", test::kAtMainPage));
  visit_from(test::kAtMainPage);
  for (int map = kMaps; map > 0; --map) {
    native::CSysDoChangeScene(native::CSysGetCurrentSceneID(), map);
    look();
    // A refused change of map would leave the old one on show and make the figure too low, so it
    // ends the tour instead.
    if (native::CSysGetCurrentSceneID() != map) throw playtest::Failure(fmt::format("no way to map {}", map));
  }
  return most;
}

// Its figure is the whole process's, so run it alone, as tools/measure-window does.
void MemoryAfterTour(benchmark::State& state) {
  for ([[maybe_unused]] auto each : state) {
    // Only sdl::Failure becomes a skipped benchmark, as where no window can be opened.
    try {
      Player player(test::kAtLoginMenu);
      sdl::Font font(local::FontFile());
      sdl::Display display(font, "Kestrune tour");
      sdl::Music music;
      music.Play(Stage::Current().GetAssets().Locate("music/scene.mp3").value());
      state.counters["MiB"] = Tour(display, player);
    } catch (const sdl::Failure& no_display) {
      state.SkipWithError(no_display.what());
    }
  }
}
BENCHMARK(MemoryAfterTour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
