#include "sdl/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "sdl/handles.h"

namespace sdl {
namespace {

using FacePtr = Owned<TTF_Font, TTF_CloseFont>;

constexpr int kMeasuringSize = 1000;  // large, as SDL_ttf gives advances in whole pixels
constexpr float kBoxAdvance = 0.8f;

struct Library {
  Library() { Require(TTF_Init(), "cannot start the font library"); }
  ~Library() { TTF_Quit(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

struct Metrics {
  int left = 0;
  int top = 0;
  int advance = 0;
};

FacePtr OpenFace(const std::filesystem::path& ttf) {
  FacePtr face(Require(TTF_OpenFont(ttf.c_str(), kMeasuringSize), "cannot read the font " + ttf.string()));
  // Hinting bends the brush strokes, and would make a line's width depend on the window's size.
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

bool IsControl(char32_t character) { return character < U' '; }

Metrics Measure(TTF_Font* face, char32_t character) {
  Metrics metrics;
  TTF_GlyphMetrics32(face, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
  return metrics;
}

GlyphImage ReplacementBox(int pixel_size) {
  const int line = std::max(1, pixel_size / 14);
  const int height = pixel_size * 3 / 4;
  GlyphImage box(pixel_size / 10, -height, pixel_size * 3 / 5, height);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      if (std::min({x, y, box.width - 1 - x, box.height - 1 - y}) < line) box.At(x, y) = SDL_ALPHA_OPAQUE;
    }
  }
  return box;
}

GlyphImage Render(TTF_Font* face, char32_t character) {
  // The values of a shaded surface, which has one byte a pixel, are the coverage.
  const SurfacePtr line(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!line) return {};  // a character of no width

  // The surface is a whole line high, and larger where the ink reaches out of that.
  const Metrics metrics = Measure(face, character);
  GlyphImage image(std::min(0, metrics.left), -std::max(TTF_FontAscent(face), metrics.top), line->w, line->h);
  const auto* row = static_cast<const std::uint8_t*>(line->pixels);
  for (int y = 0; y < line->h; ++y, row += line->pitch) std::copy_n(row, line->w, &image.At(0, y));
  return Trimmed(image);
}

}  // namespace

struct Font::Faces {
  explicit Faces(const std::filesystem::path& ttf) : measuring(OpenFace(ttf)), drawing(OpenFace(ttf)) {}

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

  float MeasureAdvance(char32_t character) const {
    if (IsControl(character)) return 0;
    if (!Has(character)) return kBoxAdvance;
    return static_cast<float>(Measure(measuring.get(), character).advance) / kMeasuringSize;
  }

  Library library;
  FacePtr measuring;
  FacePtr drawing;
  int drawing_size = kMeasuringSize;
  std::unordered_map<char32_t, float> advances;
};

Font::Font(const std::filesystem::path& ttf) : faces_(std::make_unique<Faces>(ttf)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
  const auto [entry, is_new] = faces_->advances.try_emplace(character);
  if (is_new) entry->second = faces_->MeasureAdvance(character);
  return entry->second;
}

GlyphImage Font::Rasterise(char32_t character, int pixel_size) {
  if (IsControl(character)) return {};
  if (!faces_->Has(character)) return ReplacementBox(pixel_size);
  if (faces_->drawing_size != pixel_size) {
    Require(TTF_SetFontSize(faces_->drawing.get(), pixel_size), "cannot size the font");
    faces_->drawing_size = pixel_size;
  }
  return Render(faces_->drawing.get(), character);
}

}  // namespace sdl
