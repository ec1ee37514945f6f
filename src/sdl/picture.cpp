/*
 * Decodes PNG files into zeroed RGBA memory that an SDL surface wraps, and copies such pixels into
 * textures or back to a file. Both constructors allocate through `Allocate`, and failures of
 * libpng, SDL or the allocation surface as exceptions. Decoding also notes whether the file had
 * alpha, which lets `BleedEdges` leave opaque pictures alone.
 */
#include "sdl/picture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "sdl/memory.h"

namespace sdl {
namespace {

constexpr int kBytesPerPixel = sizeof(SDL_Color);

class PngFile : public png_image {
 public:
  PngFile() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~PngFile() { png_image_free(this); }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  void Require(int succeeded, std::string_view what, const std::filesystem::path& path) const {
    if (succeeded == 0) throw Failure(std::string(what) + " " + path.string(), message);
  }
};

// The alpha of four neighbouring pixels, in no particular order: 0 when none of them shows.
std::uint64_t AlphaOfFour(const SDL_Color* pixels) {
  // Built from whole colours, so the mask fits the bytes in memory whatever the processor's byte
  // order.
  constexpr auto kAlphaBits =
      std::bit_cast<std::uint64_t>(std::array{SDL_Color{0, 0, 0, 255}, SDL_Color{0, 0, 0, 255}});
  std::array<std::uint64_t, 2> pairs{};
  std::memcpy(pairs.data(), pixels, sizeof(pairs));
  return (pairs[0] | pairs[1]) & kAlphaBits;
}

}  // namespace

Picture::Picture(const std::filesystem::path& png) {
  PngFile file;
  file.Require(png_image_begin_read_from_file(&file, png.c_str()), "cannot decode", png);
  // This must come before the format is overwritten, as the requested format always has alpha.
  is_opaque_ = (file.format & PNG_FORMAT_FLAG_ALPHA) == 0;
  file.format = PNG_FORMAT_RGBA;
  Allocate(static_cast<int>(file.width), static_cast<int>(file.height));
  // A row stride of 0 means tightly packed rows, which is the pitch that `Allocate` gives the
  // surface.
  file.Require(png_image_finish_read(&file, nullptr, pixels_.get(), 0, nullptr), "cannot decode", png);
}

Picture::Picture(int width, int height) { Allocate(width, height); }

void Picture::Allocate(int width, int height) {
  // Widened before multiplying: 40000 by 20000 pixels need 3,200,000,000 bytes, more than an int
  // holds.
  const std::size_t bytes = static_cast<std::size_t>(width) * height * kBytesPerPixel;
  pixels_.reset(std::calloc(1, bytes));
  if (!pixels_) throw Failure("cannot make a picture", "out of memory");
  PreferHugePages(pixels_.get(), bytes);
  surface_.reset(
      Require(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), width, height, SDL_BITSPERPIXEL(kFormat),
                                                 width * kBytesPerPixel, kFormat),
              "cannot make a picture"));
}

void Picture::BleedEdges() {
  if (is_opaque_) return;
  const int width = Width();
  for (int y = 0; y < Height(); ++y) {
    SDL_Color* const row = Row(y).data();
    // The first and last rows stand in for the neighbour they lack.
    const SDL_Color* const above = Row(std::max(y - 1, 0)).data();
    const SDL_Color* const below = Row(std::min(y + 1, Height() - 1)).data();
    for (int x = 0; x < width; ++x) {
      // Filled pixels keep alpha 0, so working in place is sound: a colour written here is never
      // taken for part of the shape by a later pixel.
      if (row[x].a != 0) continue;
      // Most blank pixels lie far from any shape. One look at their surroundings settles two of them.
      if (x > 0 && x + 2 < width &&
          (AlphaOfFour(above + x - 1) | AlphaOfFour(row + x - 1) | AlphaOfFour(below + x - 1)) == 0) {
        // The four columns read cover the neighbours of both x and x + 1. At x = 5 they are 4 to
        // 7, so pixels 5 and 6 touch nothing visible and keep their colour.
        ++x;
      } else {
        row[x] = SurroundingColor(x, y);
      }
    }
  }
}

SDL_Color Picture::SurroundingColor(int x, int y) const {
  SDL_Color strongest{};
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, Height() - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, Width() - 1); ++column) {
      // Only a higher alpha replaces the choice, so the first of equals wins, and with nothing
      // visible around the result is transparent black.
      if (const SDL_Color pixel = Row(row)[column]; pixel.a > strongest.a) strongest = pixel;
    }
  }
  return {strongest.r, strongest.g, strongest.b, SDL_ALPHA_TRANSPARENT};
}

void Picture::Save(const std::filesystem::path& png) const {
  PngFile file;
  file.width = Width();
  file.height = Height();
  file.format = PNG_FORMAT_RGBA;
  file.Require(png_image_write_to_file(&file, png.c_str(), 0, pixels_.get(), 0, nullptr), "cannot write",
               png);
}

TexturePtr CreateTexture(SDL_Renderer* renderer, int width, int height) {
  TexturePtr texture(
      Require(SDL_CreateTexture(renderer, Picture::kFormat, SDL_TEXTUREACCESS_STATIC, width, height),
              "cannot make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Counted up before use, so the first texture gets 1 and 0 stays free to mean none.
  static std::uintptr_t textures_made = 0;
  SDL_SetTextureUserData(texture.get(), std::bit_cast<void*>(++textures_made));
  return texture;
}

std::uintptr_t SerialOf(SDL_Texture* texture) {
  return texture ? std::bit_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

void Upload(const Picture& picture, SDL_Texture* texture, SDL_Point corner) {
  const SDL_Rect area{corner.x, corner.y, picture.Width(), picture.Height()};
  Require(SDL_UpdateTexture(texture, &area, picture.Surface()->pixels, picture.Surface()->pitch),
          "cannot fill a texture");
}

}  // namespace sdl
