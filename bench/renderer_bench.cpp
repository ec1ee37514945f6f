#include <benchmark/benchmark.h>

#include <filesystem>

#include "local/paths.h"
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

}  // namespace
