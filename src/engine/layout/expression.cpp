/*
 * Evaluates an arithmetic expression by recursive descent, in one pass over the text. Sum calls
 * Product, which calls Factor, so `*`, `/` and `%` bind tighter than `+` and `-`; brackets lead
 * from Factor back to Sum. Each step takes characters off the front of `rest_`, while `whole_`
 * stays intact for the error message.
 */
#include "engine/layout/expression.h"

#include <algorithm>
#include <cmath>

#include "engine/parse.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

bool IsNumeral(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsNamePart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

class Parser {
 public:
  Parser(std::string_view text, const std::function<float(std::string_view)>& variable)
      : whole_(text), rest_(text), variable_(variable) {}

  float Whole() {
    const float value = Sum(0);
    TakeSpaces();
    // Text left over is an error, as in "2 3", and so is a result that overflowed to infinity.
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  float Sum(int depth) {
    // Works from left to right: 10 - 4 - 3 goes from 10 to 6 to 3.
    float value = Product(depth);
    while (const char sign = TakeOneOf("+-")) value += sign == '+' ? Product(depth) : -Product(depth);
    return value;
  }

  float Product(int depth) {
    float value = Factor(depth);
    while (const char operation = TakeOneOf("*/%")) {
      const float operand = Factor(depth);
      // Division and remainder by zero fail here. The remainder takes the sign of the left
      // operand: -7 % 3 is -1.
      if (operation != '*' && operand == 0) Fail();
      value = operation == '*'   ? value * operand
              : operation == '/' ? value / operand
                                 : std::fmod(value, operand);
    }
    return value;
  }

  float Factor(int depth) {
    // Signs and brackets both add depth, so a long run of either ends in an error and not in a
    // stack overflow.
    if (depth > kDeepestNesting) Fail();
    if (const char sign = TakeOneOf("+-")) return sign == '+' ? Factor(depth + 1) : -Factor(depth + 1);
    if (TakeOneOf("(") != 0) return Bracketed(depth);
    // Numerals are tried first, so a name cannot begin with a digit.
    if (const std::string_view number = TakeWhile(IsNumeral); !number.empty()) return ParseNumber(number);
    const std::string_view name = TakeWhile(IsNamePart);
    if (name.empty()) Fail();
    // Without a bracket after it, "floor" is looked up as a variable like other names.
    return name == "floor" && TakeOneOf("(") != 0 ? std::floor(Bracketed(depth)) : variable_(name);
  }

  float Bracketed(int depth) {
    const float value = Sum(depth + 1);
    if (TakeOneOf(")") == 0) Fail();
    return value;
  }

  // The character taken, or 0.
  char TakeOneOf(std::string_view characters) {
    // Spaces go even when no character is taken, so Factor can read a number or a name right after
    // its checks.
    TakeSpaces();
    if (rest_.empty() || characters.find(rest_.front()) == std::string_view::npos) return 0;
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    return taken;
  }

  std::string_view TakeWhile(bool (*belongs)(char)) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void TakeSpaces() {
    TakeWhile([](char c) { return c == ' '; });
  }

  [[noreturn]] void Fail() const { ThrowExpected("a number or an expression", whole_); }

  std::string_view whole_;
  std::string_view rest_;
  const std::function<float(std::string_view)>& variable_;
};

}  // namespace

float Evaluate(std::string_view expression, const std::function<float(std::string_view)>& variable) {
  return Parser(expression, variable).Whole();
}

}  // namespace engine
