#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw_list.h"
#include "sdl/glyph_image.h"

namespace sdl {

// The game's one typeface. It needs no window.
class Font : public engine::FontMetrics {
 public:
  // Throws when the file is not a font.
  explicit Font(const std::filesystem::path& ttf);
  ~Font() override;

  float Advance(char32_t character) const override;
  // A character that the font lacks comes as the replacement mark.
  GlyphImage Rasterise(char32_t character, int pixel_size);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace sdl
