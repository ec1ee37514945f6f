#include "sdl/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "sdl/picture.h"

namespace sdl {
namespace {

constexpr std::size_t kMostPages = 4;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kWidestOutline = 24;
// Blank pixels around a glyph. The inner ring is drawn with it, so that a filtered edge fades out in full;
// the outer one is all that filtering can reach beyond that.
constexpr int kMargin = 2;

Picture WhiteShape(const GlyphImage& image) {
  Picture picture(image.width + 2 * kMargin, image.height + 2 * kMargin);
  for (int y = 0; y < picture.Height(); ++y) std::ranges::fill(picture.Row(y), SDL_Color{255, 255, 255, 0});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) picture.Row(y + kMargin)[x + kMargin].a = image.At(x, y);
  }
  return picture;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, Font& font) : renderer_(renderer), font_(font) {}

// Emptying every page at once made every character on the screen be rasterised again in one frame, the large
// outlined titles among them. The last page is the one being filled, so it stays.
void GlyphAtlas::BeginFrame() {
  ++frame_;
  while (pages_.size() > kMostPages) {
    const auto oldest = std::ranges::min_element(pages_.begin(), pages_.end() - 1, {}, &Page::drawn_in);
    Drop(static_cast<std::size_t>(oldest - pages_.begin()));
  }
}

void GlyphAtlas::Drop(std::size_t page) {
  const SDL_Texture* texture = pages_[page].texture.get();
  std::erase_if(glyphs_, [texture](const auto& entry) { return entry.second.page == texture; });
  pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(page));
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  pages_.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, Style style) {
  const float outline_steps =
      std::round(std::clamp(style.outline, 0.f, kWidestOutline) * kOutlineStepsPerPixel);
  const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(style.size) << 16 |
                            static_cast<std::uint64_t>(outline_steps);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
    for (Page& page : pages_) {
      if (page.texture.get() == known->second.page) page.drawn_in = frame_;
    }
    return known->second;
  }

  GlyphImage image = font_.Rasterise(character, style.size);
  if (outline_steps > 0) image = Thickened(image, outline_steps / kOutlineStepsPerPixel);
  return glyphs_.emplace(key, Add(image)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& image) {
  if (image.coverage.empty()) return {};
  const Picture picture = WhiteShape(image);
  const SDL_Point corner = Reserve(picture.Width(), picture.Height());
  Upload(picture, pages_.back().texture.get(), corner);
  pages_.back().drawn_in = frame_;
  return {.page = pages_.back().texture.get(),
          .pixels = {static_cast<float>(corner.x + kMargin - 1), static_cast<float>(corner.y + kMargin - 1),
                     static_cast<float>(image.width + 2), static_cast<float>(image.height + 2)},
          .offset = {static_cast<float>(image.left - 1), static_cast<float>(image.top - 1)}};
}

SDL_Point GlyphAtlas::Reserve(int width, int height) {
  if (cursor_.x + width > kPageSide) {
    cursor_ = {0, cursor_.y + shelf_height_};
    shelf_height_ = 0;
  }
  if (pages_.empty() || cursor_.y + height > kPageSide) {
    pages_.push_back({CreateTexture(renderer_, kPageSide, kPageSide)});
    cursor_ = {};
    shelf_height_ = 0;
  }
  const SDL_Point corner = cursor_;
  cursor_.x += width;
  shelf_height_ = std::max(shelf_height_, height);
  return corner;
}

}  // namespace sdl
