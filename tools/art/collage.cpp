/*
 * Rewrites a drawing that places other pictures as SVG that a plain renderer understands. PasteUp
 * turns each <sprite> and <patch> into a group: Find looks up the picture, BoxOf works out where
 * it goes, and Stretched or NinePatch writes the <image> markup that fills the group. IsCollage
 * looks for the same two elements in the raw text, so a new kind of element has to be added in
 * both places.
 */
#include "collage.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>

namespace art {
namespace {

// As in layouts, the frames of the atlases that are always loaded are named alone.
constexpr std::array kFolders = {"", "kit/kit/", "ResIcon/level/", "ResIcon/resicon/", "ResIcon/orther/"};

// Each cell of a patch reaches this far under the next, or their smoothed edges would show as seams.
constexpr float kOverlap = 1;

struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// The folders are tried in order, so a full path wins over a bare name: "close.png" is looked up
// as it stands, then as "kit/kit/close.png". The result refers into `clippings`, which has to
// outlive it.
const Clipping& Find(const std::string& image, const Clippings& clippings, const Drawing& collage) {
  for (const char* folder : kFolders) {
    if (const auto found = clippings.find(folder + image); found != clippings.end()) return found->second;
  }
  throw std::runtime_error(
      fmt::format("{}: '{}' is not a picture that can be placed", collage.source.string(), image));
}

Box BoxOf(pugi::xml_node element, const Drawing& picture) {
  const float scale = element.attribute("scale").as_float(1);
  const float width = element.attribute("w").as_float(picture.width) * scale;
  const float height = element.attribute("h").as_float(picture.height) * scale;
  const bool by_pivot = element.attribute("pivot").as_bool();
  // The pivot is measured from the bottom, but y in SVG runs down, hence the 1 - . A 40 x 20
  // picture with its pivot at (10, 5), placed at (100, 100), gets its top left corner at (90, 85).
  // Without `pivot`, x and y give the centre.
  const float across = by_pivot ? picture.pivot_x / picture.width : 0.5F;
  const float down = by_pivot ? 1 - picture.pivot_y / picture.height : 0.5F;
  return {element.attribute("x").as_float() - across * width,
          element.attribute("y").as_float() - down * height, width, height};
}

std::string Stretched(const Clipping& clipping, const Box& box) {
  return fmt::format(R"(<image href="{}" x="{}" y="{}" width="{}" height="{}" preserveAspectRatio="none"/>)",
                     clipping.png.filename().string(), box.x, box.y, box.width, box.height);
}

// The corners are a third of the picture each way; those that do not fit shrink, keeping their shape.
std::string NinePatch(const Clipping& clipping, const Box& box) {
  const float corner_x = clipping.drawing->width / 3;
  const float corner_y = clipping.drawing->height / 3;
  // For a 30 x 30 picture in a box of 100 x 10, the corners of 10 are halved to 5. That leaves the
  // middle row no height, and the loop skips it.
  const float fit = std::min({1.F, box.width / (2 * corner_x), box.height / (2 * corner_y)});
  const std::array x = {0.F, corner_x * fit, box.width - corner_x * fit, box.width};
  const std::array y = {0.F, corner_y * fit, box.height - corner_y * fit, box.height};
  std::string cells;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const float width = x[column + 1] - x[column];
      const float height = y[row + 1] - y[row];
      if (width <= 0 || height <= 0) continue;
      // The inner <svg> clips to its cell, so the whole picture is drawn at three times the cell's
      // size and shifted until the wanted third shows. A middle column 90 wide draws it 270 wide,
      // starting at -90.
      const Box whole{-width * static_cast<float>(column), -height * static_cast<float>(row), 3 * width,
                      3 * height};
      // In the last row and column the overlap shows nothing, since the picture ends at the cell's
      // edge there, so the patch does not grow beyond its box.
      cells += fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}">{}</svg>)", box.x + x[column],
                           box.y + y[row], width + kOverlap, height + kOverlap, Stretched(clipping, whole));
    }
  }
  return cells;
}

}  // namespace

bool IsCollage(const Drawing& drawing) {
  return drawing.svg.find("<sprite ") != std::string::npos ||
         drawing.svg.find("<patch ") != std::string::npos;
}

std::string PasteUp(const Drawing& collage, const Clippings& clippings) {
  pugi::xml_document document;
  document.load_string(collage.svg.c_str());
  // The matches are collected before the loop starts, so renaming elements inside it does not
  // disturb the search.
  for (const pugi::xpath_node& match : document.select_nodes("//sprite | //patch")) {
    pugi::xml_node element = match.node();
    const Clipping& clipping = Find(element.attribute("image").value(), clippings, collage);
    const Box box = BoxOf(element, *clipping.drawing);
    const bool is_patch = std::string_view(element.name()) == "patch";
    const std::string content = is_patch ? NinePatch(clipping, box) : Stretched(clipping, box);
    // As a group it keeps its id, transform, opacity and the like.
    element.set_name("g");
    // Parses the markup into children of the group; a patch brings up to nine of them. The old x,
    // y, w and h stay behind as attributes, which have no meaning on a group.
    element.append_buffer(content.data(), content.size());
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace art
