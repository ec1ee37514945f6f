#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

#include "sdl/handles.h"

namespace sdl {

// Pixels in memory, in rows from the top, with straight alpha.
class Picture {
 public:
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

  // Throws when the file cannot be decoded.
  explicit Picture(const std::filesystem::path& png);
  // Transparent black.
  Picture(int width, int height);

  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  SDL_Surface* Surface() const { return surface_.get(); }
  std::span<SDL_Color> Row(int y) const {
    auto* pixels = static_cast<SDL_Color*>(surface_->pixels);
    return {pixels + static_cast<std::ptrdiff_t>(y) * Width(), static_cast<std::size_t>(Width())};
  }

  // Gives the transparent pixels around a shape the shape's colour. They are black as decoded, and
  // filtering would mix that into the edge. (The software renderer cannot blend premultiplied alpha.)
  void BleedEdges();
  void Save(const std::filesystem::path& png) const;

 private:
  SDL_Color SurroundingColor(int x, int y) const;

  SurfacePtr surface_;
};

// A linearly filtered texture in the pictures' format, with undefined contents.
TexturePtr CreateTexture(SDL_Renderer* renderer, int width, int height);
// Copies the picture into the texture, its top left corner at `corner`.
void Upload(const Picture& picture, SDL_Texture* texture, SDL_Point corner = {});

}  // namespace sdl
