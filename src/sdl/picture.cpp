#include "sdl/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace sdl {

Picture::Picture(const std::filesystem::path& png) {
  // SDL_image starts itself on first use, which two threads must not do at once.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
  const std::string failure = "cannot decode " + png.string();
  surface_.reset(Require(IMG_Load(png.c_str()), failure));
  if (surface_->format->format != kFormat) {
    surface_.reset(Require(SDL_ConvertSurfaceFormat(surface_.get(), kFormat, 0), failure));
  }
}

Picture::Picture(int width, int height)
    : surface_(
          Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat), "cannot make a picture")) {}

void Picture::BleedEdges() {
  // Whether anything shows in each column of three rows, with a blank column at either end.
  std::vector<Uint8> shows(Width() + 2);
  for (int y = 0; y < Height(); ++y) {
    const std::span row = Row(y);
    if (std::ranges::find(row, SDL_ALPHA_TRANSPARENT, &SDL_Color::a) == row.end()) continue;
    const std::span above = Row(std::max(y - 1, 0));
    const std::span below = Row(std::min(y + 1, Height() - 1));
    for (std::size_t x = 0; x < row.size(); ++x) shows[x + 1] = above[x].a | row[x].a | below[x].a;
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x].a == 0 && (shows[x] | shows[x + 1] | shows[x + 2]) != 0) {
        row[x] = SurroundingColor(static_cast<int>(x), y);
      }
    }
  }
}

SDL_Color Picture::SurroundingColor(int x, int y) const {
  SDL_Color strongest{};
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, Height() - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, Width() - 1); ++column) {
      if (const SDL_Color pixel = Row(row)[column]; pixel.a > strongest.a) strongest = pixel;
    }
  }
  return {strongest.r, strongest.g, strongest.b, SDL_ALPHA_TRANSPARENT};
}

void Picture::Save(const std::filesystem::path& png) const {
  Require(IMG_SavePNG(surface_.get(), png.c_str()), "cannot write " + png.string());
}

TexturePtr CreateTexture(SDL_Renderer* renderer, int width, int height) {
  TexturePtr texture(
      Require(SDL_CreateTexture(renderer, Picture::kFormat, SDL_TEXTUREACCESS_STATIC, width, height),
              "cannot make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void Upload(const Picture& picture, SDL_Texture* texture, SDL_Point corner) {
  const SDL_Rect area{corner.x, corner.y, picture.Width(), picture.Height()};
  Require(SDL_UpdateTexture(texture, &area, picture.Surface()->pixels, picture.Surface()->pitch),
          "cannot fill a texture");
}

}  // namespace sdl
