#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "sdl/font.h"
#include "sdl/handles.h"

namespace sdl {

// Characters as white shapes on a few shared textures, each rasterised once for a size and an outline.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr int kLargestSize = 256;

  // In pixels.
  struct Style {
    int size;
    float outline;
  };

  struct Glyph {
    SDL_Texture* page = nullptr;  // null for a blank
    engine::Rect pixels;          // from the page's top left
    engine::Vec2 offset;          // of the top left corner from the pen, y down
  };

  GlyphAtlas(SDL_Renderer* renderer, Font& font);

  // Lets go of the pages drawn from longest ago if too many have filled up.
  void BeginFrame();
  void Clear();
  // Valid until the next frame begins.
  const Glyph& Get(char32_t character, Style style);
  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Page {
    TexturePtr texture;
    std::uint64_t drawn_in = 0;  // the frame
  };

  Glyph Add(const GlyphImage& image);
  SDL_Point Reserve(int width, int height);
  void Drop(std::size_t page);

  SDL_Renderer* renderer_;
  Font& font_;
  std::vector<Page> pages_;
  std::uint64_t frame_ = 0;
  // The last page fills in shelves from the top.
  SDL_Point cursor_{};
  int shelf_height_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace sdl
