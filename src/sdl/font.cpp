#include "sdl/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "sdl/handles.h"

namespace sdl {
namespace {

using FacePtr = Owned<TTF_Font, TTF_CloseFont>;

constexpr int kMeasuringSize = 1000;  // large, as SDL_ttf gives advances in whole pixels
constexpr float kMarkAdvance = 1;
constexpr float kMarkAscent = 0.86f;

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

// Controls, and what only modifies an emoji: the joiner, variation selectors and skin tones.
bool IsInvisible(char32_t character) {
  return character < U' ' || character == U'\u200D' || (character >= U'\uFE00' && character <= U'\uFE0F') ||
         (character >= U'\U0001F3FB' && character <= U'\U0001F3FF');
}

Metrics Measure(TTF_Font* face, char32_t character) {
  Metrics metrics;
  TTF_GlyphMetrics32(face, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
  return metrics;
}

// A diamond with the question mark cut out of it, as U+FFFD is drawn. The font has no such glyph.
GlyphImage ReplacementMark(int pixel_size, const GlyphImage& question) {
  const int side = std::max({pixel_size, question.width, question.height});
  const float radius = static_cast<float>(side) / 2;
  const auto from_centre = [radius](int pixel) {
    return std::abs(static_cast<float>(pixel) + 0.5f - radius);
  };
  GlyphImage mark(0, -static_cast<int>(static_cast<float>(side) * kMarkAscent), side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float inside = std::clamp(radius - from_centre(x) - from_centre(y) + 0.5f, 0.f, 1.f);
      mark.At(x, y) = static_cast<std::uint8_t>(inside * SDL_ALPHA_OPAQUE);
    }
  }
  for (int y = 0; y < question.height; ++y) {
    for (int x = 0; x < question.width; ++x) {
      std::uint8_t& pixel = mark.At((side - question.width) / 2 + x, (side - question.height) / 2 + y);
      pixel -= std::min(pixel, question.At(x, y));
    }
  }
  return mark;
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
    if (IsInvisible(character)) return 0;
    if (!Has(character)) return kMarkAdvance;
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
  if (IsInvisible(character)) return {};
  if (!faces_->Has(character)) {
    return ReplacementMark(pixel_size, Rasterise(U'?', std::max(1, pixel_size * 2 / 3)));
  }
  if (faces_->drawing_size != pixel_size) {
    Require(TTF_SetFontSize(faces_->drawing.get(), pixel_size), "cannot size the font");
    faces_->drawing_size = pixel_size;
  }
  return Render(faces_->drawing.get(), character);
}

}  // namespace sdl
