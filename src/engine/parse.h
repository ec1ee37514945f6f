/*
 * Offers parsers for single values, and templates for fixed-length lists and named choices. Each
 * either returns a value or throws, so callers have no failure result to check. ThrowUnknown and
 * ThrowExpected never return, which lets a function such as ParseChoice end on one without a
 * return value.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

// The values that resource files hold. A malformed one is an Error.
namespace engine {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name);
[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> Words(std::string_view text);

float ParseNumber(std::string_view text);
bool ParseFlag(std::string_view text);
Blend ParseBlend(std::string_view text);
Color ParseColor(std::string_view text);

// The count must match exactly: with N = 2, "4 5" gives {4, 5}, while "4" and "4 5 6" throw.
template <std::size_t N, class Parse = decltype(&ParseNumber)>
std::array<float, N> ParseNumbers(std::string_view text, Parse parse = ParseNumber) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != N) ThrowExpected(words.size() < N ? "more numbers" : "fewer numbers", text);
  std::array<float, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) numbers[i] = parse(words[i]);
  return numbers;
}

template <class T>
struct Named {
  std::string_view name;
  T value;
};

// Names are compared exactly, case included, and the first match wins.
template <class T, std::size_t N>
T ParseChoice(const Named<T> (&choices)[N], std::string_view kind, std::string_view text) {
  for (const Named<T>& choice : choices) {
    if (choice.name == text) return choice.value;
  }
  ThrowUnknown(kind, text);
}

}  // namespace engine
