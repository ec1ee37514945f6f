/*
 * Reads atlas descriptions and the sizes of PNG files into frames and textures, without decoding
 * any pixels. ReadAtlas fetches the texture before the frames, since each rectangle is checked
 * against its size. A frame keeps a pointer to its texture, which therefore has to outlive it.
 */
#include "engine/atlas.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/assets.h"
#include "engine/error.h"
#include "engine/parse.h"
#include "engine/xml_file.h"

namespace engine {
namespace {

// The signature, then the length and the name of the chunk that starts with the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t kLargestSide = 16384;

// PNG stores its numbers with the highest byte first: 00 00 02 80 gives 640. The cast matters
// where char is signed, as a byte of 0x80 would otherwise set all the higher bits. At most four
// bytes fit.
std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8U | static_cast<unsigned char>(byte);
  return value;
}

// In a plist a key and its value are neighbours, not parent and child, so the value is the element
// after the key. A key with nothing after it counts as missing.
pugi::xml_node ValueOf(pugi::xml_node dict, std::string_view name) {
  for (const pugi::xml_node key : dict.children("key")) {
    if (key.child_value() == name && key.next_sibling()) return key.next_sibling();
  }
  throw Error(fmt::format("missing key \"{}\"", name));
}

Frame ReadFrame(pugi::xml_node key, const Texture& texture) {
  const pugi::xml_node dict = key.next_sibling();
  const auto [x, y, width, height] = ParseNumbers<4>(ValueOf(dict, "rect").child_value());
  // Touching the edge is allowed: in a texture 128 wide, x = 96 with width 32 passes and x = 97
  // throws.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > static_cast<float>(texture.width) ||
      y + height > static_cast<float>(texture.height)) {
    throw Error("the frame lies outside its texture");
  }
  Frame frame = CutFrame(key.child_value(), texture, {x, y, width, height});
  // Replaces the centre that CutFrame has set.
  const auto [pivot_x, pivot_y] = ParseNumbers<2>(ValueOf(dict, "pivot").child_value());
  frame.pivot = {pivot_x, pivot_y};
  return frame;
}

}  // namespace

Atlas ReadAtlas(Assets& assets, std::string_view plist) {
  const XmlFile file(assets, plist, "plist");
  const pugi::xml_node dict = file.Root().child("dict");
  Atlas atlas;
  file.At(file.Root(), [&] {
    const Texture& texture = assets.GetTexture(ValueOf(dict, "image").child_value());
    for (const pugi::xml_node key : ValueOf(dict, "frames").children("key")) {
      file.At(key, [&] { atlas.emplace(key.child_value(), ReadFrame(key, texture)); });
    }
  });
  return atlas;
}

Texture ReadTexture(const std::filesystem::path& png) {
  // Zeros at the start make a missing or short file fail the check below: the signature does not
  // match, or a side reads as 0.
  std::array<char, kPngStart.size() + 8> bytes{};
  std::ifstream(png, std::ios::binary).read(bytes.data(), bytes.size());
  const std::string_view header(bytes.data(), bytes.size());
  const std::uint32_t width = BigEndian(header.substr(kPngStart.size(), 4));
  const std::uint32_t height = BigEndian(header.substr(kPngStart.size() + 4, 4));
  if (!header.starts_with(kPngStart) || width == 0 || height == 0 || width > kLargestSide ||
      height > kLargestSide) {
    throw Error(fmt::format("{}: not a PNG picture", png.string()));
  }
  return {png.string(), static_cast<int>(width), static_cast<int>(height)};
}

Frame CutFrame(std::string name, const Texture& texture, Rect pixels) {
  // The rectangle stays in pixels, while size and pivot are in points. At 2 pixels to a point, 64
  // by 32 pixels would give a size of 32 by 16 and a pivot of {16, 8}.
  const Size size{pixels.width / kPixelsPerPoint, pixels.height / kPixelsPerPoint};
  return {std::move(name), &texture, pixels, size, size.Centre()};
}

const std::string& NameOf(const Frame* frame) {
  // Static, so that the returned reference stays valid when there is no frame.
  static const std::string kNone;
  return frame != nullptr ? frame->name : kNone;
}

}  // namespace engine
