/*
 * Packs the frames of one atlas into a single PNG and describes in a plist where each one lies.
 * PackAtlas measures the files, finds a layout and has the cache compose the sheet only when it
 * holds none for these frames, while layout and plist are worked out on every run. Frames and
 * cells are parallel lists throughout: cell i belongs to frame i, which holds because
 * stb_rect_pack hands its rectangles back in the order they came.
 */
#include "atlas.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 2048;
constexpr int kMargin = 1;  // edge pixels are repeated into it, so that filtering never reads a neighbour
constexpr int kChannels = 4;

struct Packing {
  int width = 0;
  int height = 0;
  std::vector<stbrp_rect> cells;
};

// Reads only the headers, so no frame has to be decoded when the sheet is already cached.
std::vector<stbrp_rect> Measure(const std::vector<Frame>& frames) {
  std::vector<stbrp_rect> cells;
  for (const Frame& frame : frames) {
    int width = 0;
    int height = 0;
    if (!stbi_info(frame.png.c_str(), &width, &height, nullptr)) {
      throw std::runtime_error(frame.png.string() + ": not a picture");
    }
    // A picture of 30 x 20 pixels asks for a cell of 32 x 22, a margin on every side.
    cells.push_back({.w = width + 2 * kMargin, .h = height + 2 * kMargin});
  }
  return cells;
}

// The narrowest packing that is no higher than wide, cut to the height it uses.
Packing Pack(const std::string& name, std::vector<stbrp_rect> cells) {
  for (int side = 128; side <= kLargestSide; side += 128) {
    // With as many nodes as the target is wide, stb_rect_pack can place widths exactly instead of
    // rounding them up.
    std::vector<stbrp_node> skyline(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, skyline.data(), side);
    // Zero means that at least one cell found no place. The next, larger side then places all of
    // them afresh.
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) continue;
    int height = 0;
    // If the lowest cell ends at 300 in a square of 512, the sheet becomes 512 x 300.
    for (const stbrp_rect& cell : cells) height = std::max(height, cell.y + cell.h);
    return {side, height, std::move(cells)};
  }
  throw std::runtime_error(
      fmt::format("atlas {} does not fit {} x {} pixels", name, kLargestSide, kLargestSide));
}

void Compose(const std::vector<Frame>& frames, const Packing& packing, const fs::path& file) {
  // Starts out as zeros, so whatever no cell covers stays transparent.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(packing.width) * packing.height);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> source(
        stbi_load(frames[i].png.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
    if (!source) throw std::runtime_error(frames[i].png.string() + ": cannot be decoded");
    const stbrp_rect& cell = packing.cells[i];
    for (int y = 0; y < cell.h; ++y) {
      for (int x = 0; x < cell.w; ++x) {
        // Clamping repeats the edge pixels into the margin: for a width of 30, x from 0 to 31
        // reads the columns 0, 0, 1, ... 28, 29, 29.
        const std::ptrdiff_t from =
            std::clamp(y - kMargin, 0, height - 1) * width + std::clamp(x - kMargin, 0, width - 1);
        std::memcpy(&pixels[(cell.y + y) * packing.width + cell.x + x], source.get() + from * kChannels,
                    kChannels);
      }
    }
  }
  if (!stbi_write_png(file.c_str(), packing.width, packing.height, kChannels, pixels.data(), 0)) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

std::string Describe(const std::string& name, const std::vector<Frame>& frames, const Packing& packing) {
  std::string plist =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Drawing& drawing = *frames[i].drawing;
    const stbrp_rect& cell = packing.cells[i];
    // The rect leaves out the margin: a cell at 32, 0 of 32 x 22 is written as "33 1 30 20". It is
    // in pixels of the sheet, while the pivot stays in points.
    plist += fmt::format(
        "<key>{}.png</key><dict><key>rect</key><string>{} {} {} {}</string>"
        "<key>pivot</key><string>{} {}</string></dict>\n",
        drawing.name, cell.x + kMargin, cell.y + kMargin, cell.w - 2 * kMargin, cell.h - 2 * kMargin,
        drawing.pivot_x, drawing.pivot_y);
  }
  return plist + fmt::format("</dict>\n<key>image</key><string>{}.png</string>\n</dict></plist>\n", name);
}

}  // namespace

Atlas PackAtlas(const std::string& name, const std::vector<Frame>& frames, const Cache& cache) {
  const Packing packing = Pack(name, Measure(frames));
  // The frames' files come from the cache and are named after their content, so their names in
  // order are enough to tell one sheet from another. The atlas's own name is left out, as it does
  // not affect the pixels.
  std::string inputs = "atlas";
  for (const Frame& frame : frames) inputs += frame.png.filename().string();
  return {cache.Get(inputs, [&](const fs::path& file) { Compose(frames, packing, file); }),
          Describe(name, frames, packing)};
}

}  // namespace art
