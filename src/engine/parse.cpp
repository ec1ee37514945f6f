/*
 * Turns text into numbers, flags, colours and named choices, and throws an Error for text that
 * does not fit. ParseNumber and ParseColor accept a text only if they consume all of it, so lists
 * are cut up first with Split or Words. The fields those two return are views into the caller's
 * text and must not outlive it.
 */
#include "engine/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/error.h"

namespace engine {

void ThrowUnknown(std::string_view kind, std::string_view name) {
  throw Error(fmt::format("unknown {} \"{}\"", kind, name));
}

void ThrowExpected(std::string_view expected, std::string_view text) {
  throw Error(fmt::format("expected {}, not \"{}\"", expected, text));
}

// Empty text gives no fields, but a separator at the end gives an empty last one: "a," becomes "a"
// and "", because a start equal to the size still earns one more round.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  // Repeated, leading and trailing spaces each leave an empty field, which is no word.
  std::erase(words, "");
  return words;
}

float ParseNumber(std::string_view text) {
  float number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // Trailing characters, as in "12px", leave end short of last. from_chars also reads "inf" and
  // "nan", which only the isfinite test turns away.
  if (error != std::errc() || end != last || !std::isfinite(number)) ThrowExpected("a number", text);
  return number;
}

bool ParseFlag(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  ThrowExpected("true or false", text);
}

Blend ParseBlend(std::string_view text) {
  constexpr Named<Blend> kBlends[] = {{"normal", Blend::kNormal}, {"add", Blend::kAdd}};
  return ParseChoice(kBlends, "blend", text);
}

Color ParseColor(std::string_view text) {
  const bool opaque = text.size() == 7;
  const char* const last = text.data() + text.size();
  std::uint32_t rgba = 0;
  if (!text.starts_with('#') || (!opaque && text.size() != 9) ||
      std::from_chars(text.data() + 1, last, rgba, 16).ptr != last) {
    ThrowExpected("#rrggbb or #rrggbbaa", text);
  }
  // Without alpha the digits move up a byte and alpha becomes 255: "#ff8000" is read as 0xff8000,
  // becomes 0xff8000ff and gives {255, 128, 0, 255}.
  if (opaque) rgba = rgba << 8U | 0xFFU;
  const auto byte = [rgba](unsigned shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
