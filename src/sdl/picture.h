#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
  void Allocate(int width, int height);
  SDL_Color SurroundingColor(int x, int y) const;

  Owned<void, free> pixels_;
  SurfacePtr surface_;
  bool is_opaque_ = false;  // the file had no alpha
};

// A linearly filtered texture in the pictures' format, with undefined contents.
TexturePtr CreateTexture(SDL_Renderer* renderer, int width, int height);
// Tells apart the textures of `CreateTexture`, even one made at the address of a dead one. 0 for none.
std::uintptr_t SerialOf(SDL_Texture* texture);
// Copies the picture into the texture, its top left corner at `corner`.
void Upload(const Picture& picture, SDL_Texture* texture, SDL_Point corner = {});

}  // namespace sdl
