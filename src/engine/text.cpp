/*
 * Converts between UTF-8 and UTF-32, and breaks text into lines by the advances of a font.
 * BreakLines cuts the text at newlines, strips the control characters of each piece and hands it
 * to BreakParagraph, which takes off one line at a time. FirstLineLength finds how many characters
 * fit, then steps back to a place that MayBreakBetween allows.
 */
#include "engine/text.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】〕〉”’…～％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〔〈“‘([{";
// From here on a character needs no space beside it for a break.
constexpr char32_t kFirstIdeographic = 0x2E80;
// Without it, float error in the summed advances could wrap a text exactly as wide as its line.
constexpr float kRoundingSlack = 1e-3F;

bool IsAmong(std::u32string_view set, char32_t character) {
  return set.find(character) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Comes before the general rule, so that a closing mark stays with the ideograph before it.
  if (IsAmong(kNeverFirst, after) || IsAmong(kNeverLast, before)) return false;
  return before == U' ' || after == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// How many characters go on the first line: at least one.
std::size_t FirstLineLength(std::u32string_view text, float width, const FontMetrics& font) {
  // Starts at one even if that character is too wide, so that BreakParagraph takes something off
  // each time and ends.
  std::size_t fitting = 1;
  for (float used = font.Advance(text.front()); fitting < text.size(); ++fitting) {
    used += font.Advance(text[fitting]);
    if (used > width + kRoundingSlack) break;
  }
  if (fitting == text.size()) return fitting;
  // With room for four characters of "ab cd", there is no break between "c" and "d", but there is
  // one before "c", so the result is 3.
  for (std::size_t length = fitting; length > 0; --length) {
    if (MayBreakBetween(text[length - 1], text[length])) return length;
  }
  return fitting;  // a word longer than the line
}

void BreakParagraph(std::u32string_view text, float width, const FontMetrics& font,
                    std::vector<TextLine>& lines) {
  // The body runs once even for an empty paragraph, which is how a blank line is kept.
  do {
    std::u32string_view line =
        width > 0 && !text.empty() ? text.substr(0, FirstLineLength(text, width, font)) : text;
    text.remove_prefix(line.size());
    // The spaces at a break belong to neither line.
    while (!text.empty() && line.ends_with(U' ')) line.remove_suffix(1);
    while (text.starts_with(U' ')) text.remove_prefix(1);
    lines.push_back({std::u32string(line), TextWidth(line, font)});
  } while (!text.empty());
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    // The unchecked conversion relies on the range ending at the first invalid byte.
    utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(decoded));
    if (invalid == text.end()) break;
    decoded += U'\uFFFD';
    // Skips the continuation bytes after the bad one, so that a broken sequence leaves one
    // replacement character and not one for each byte.
    text = {std::find_if_not(invalid + 1, text.end(), [](char byte) { return (byte & 0xC0) == 0x80; }),
            text.end()};
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

std::u32string WithoutControls(std::u32string_view text) {
  std::u32string printable(text);
  std::erase_if(printable, [](char32_t character) {
    // Newlines are among these, so BreakLines has to split the text before it calls this.
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
  });
  return printable;
}

float TextWidth(std::u32string_view text, const FontMetrics& font) {
  float width = 0;
  for (const char32_t character : text) width += font.Advance(character);
  return width;
}

std::vector<TextLine> BreakLines(std::u32string_view text, float width, const FontMetrics& font) {
  std::vector<TextLine> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(U'\n'), text.size());
    BreakParagraph(WithoutControls(text.substr(0, end)), width, font, lines);
    // Steps over the newline if there is one. "a" with a newline after it gives one line, as
    // nothing is left to break.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace engine
