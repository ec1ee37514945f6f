#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "local/paths.h"
#include "sdl/damage.h"
#include "sdl/font.h"
#include "sdl/picture.h"

namespace {

// What a character costs the first time that it is drawn, outlined, in the window as it opens.
void RasteriseOutlinedGlyph(benchmark::State& state) {
  sdl::Font font(local::FontFile());
  char32_t offset = 0;
  for ([[maybe_unused]] auto each : state) {
    benchmark::DoNotOptimize(sdl::Thickened(font.Rasterise(U'一' + offset++ % 5000, 29), 3));
  }
}
BENCHMARK(RasteriseOutlinedGlyph)->Unit(benchmark::kMicrosecond);

// What the largest kind of picture costs the first time that it is drawn.
void DecodeMap(benchmark::State& state) {
  std::filesystem::path largest;
  for (const auto& file : std::filesystem::directory_iterator(local::ResourceFolders().front() / "maps")) {
    if (largest.empty() || file.file_size() > file_size(largest)) largest = file;
  }
  for ([[maybe_unused]] auto each : state) sdl::Picture(largest).BleedEdges();
}
BENCHMARK(DecodeMap)->Unit(benchmark::kMillisecond);

// Gathering a frame's changes into the parts that are shown, for a shower of sparks or a long list: the
// rectangles lie anywhere in a window of 1280 x 768, a tile or a few on a side.
void GatherScatteredDamage(benchmark::State& state) {
  std::mt19937 dice(7);
  const auto tiles = [&dice](int most) { return std::uniform_int_distribution(0, most)(dice) * 16; };
  std::vector<SDL_Rect> rects(static_cast<std::size_t>(state.range(0)));
  for (SDL_Rect& rect : rects) rect = {tiles(79), tiles(47), 16 + tiles(3), 16 + tiles(3)};
  for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(sdl::Gathered(rects, 16));
}
BENCHMARK(GatherScatteredDamage)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
