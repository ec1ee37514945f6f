#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

// Invalid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::u32string WithoutControls(std::u32string_view text);

// Widths here are in ems: multiples of the font size.
float TextWidth(std::u32string_view text, const FontMetrics& font);

struct TextLine {
  std::u32string text;
  float width = 0;
};

// Breaks at every "\n", and wherever else it must to stay within `width`. A width of 0 has no limit.
std::vector<TextLine> BreakLines(std::u32string_view text, float width, const FontMetrics& font);

}  // namespace engine
