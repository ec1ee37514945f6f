/*
 * Checks names by character and turns free text into a printable line.
 */
#include "realm/text.h"

#include <utf8.h>

#include <algorithm>

namespace realm {
namespace {

bool IsLetterOrDigit(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
         (c >= U'\u4e00' && c <= U'\u9fff');
}

}  // namespace

NameFault CheckName(std::string_view name, std::size_t max_characters, std::string_view signs) {
  if (name.empty() || !utf8::is_valid(name)) return NameFault::Illegal;
  // Must follow the validity check, because utf8to32 throws on broken input. Length counts code
  // points: "桃源" is six bytes but two characters.
  const std::u32string characters = utf8::utf8to32(name);
  if (characters.size() > max_characters) return NameFault::TooLong;
  const std::u32string allowed = utf8::utf8to32(signs);
  const auto is_legal = [&](char32_t c) { return IsLetterOrDigit(c) || allowed.find(c) != allowed.npos; };
  return std::ranges::all_of(characters, is_legal) ? NameFault::None : NameFault::Illegal;
}

std::string Printable(std::string_view text) {
  std::string line = utf8::replace_invalid(text);
  // Working on bytes cannot split a character, as every byte of a multi-byte one is 0x80 or above.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' ' || c == '\x7f'; }, ' ');
  return line;
}

}  // namespace realm
