/*
 * Gives meaning to names and {...} in attribute text. A Scope is a parent size plus a chain of
 * bindings that copies share; With and Inside return a changed copy and leave the original alone.
 * Expand returns a Value that carries its scope, so it can be evaluated later.
 */
#include "engine/layout/scope.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/layout/expression.h"
#include "engine/parse.h"

namespace engine {

struct Scope::Binding {
  std::string name;
  Value value;
  std::shared_ptr<const Binding> outer;
};

Scope Scope::Inside(Size parent) const {
  Scope inner = *this;
  inner.parent_ = parent;
  return inner;
}

Scope Scope::With(std::string_view name, Value value) const {
  Scope inner = *this;
  inner.bindings_ = std::make_shared<Binding>(Binding{std::string(name), std::move(value), bindings_});
  return inner;
}

const Value* Scope::Find(std::string_view name) const {
  // The innermost binding is met first, so it hides outer ones of the same name.
  for (const Binding* binding = bindings_.get(); binding != nullptr; binding = binding->outer.get()) {
    if (binding->name == name) return &binding->value;
  }
  return nullptr;
}

float Scope::Number(std::string_view expression) const {
  return Evaluate(expression, [this](std::string_view name) {
    // A bound value is evaluated in its own scope, not this one. Bindings are tried before W and H
    // and can hide them.
    if (const Value* value = Find(name)) return value->Number();
    if (name == "W") return parent_.width;
    if (name == "H") return parent_.height;
    ThrowUnknown("name", name);
  });
}

Value Scope::Expand(std::string_view text) const {
  std::string expanded;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) ThrowExpected("a closing brace", text);
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const Value* value = Find(inside);
    // A bound name inserts its text as it is; anything else is calculated, so {W/2} in a parent
    // 640 wide gives 320.
    expanded += text.substr(0, open);
    // Adding zero turns -0 into 0.
    expanded += value != nullptr ? value->text : fmt::format("{}", Number(inside) + 0.F);
    text.remove_prefix(close + 1);
  }
  return {expanded.append(text), *this};
}

int Value::Integer() const {
  // Up to 2 to the power 24 a float holds every whole number exactly. Beyond it, rounding could
  // pass for a whole number.
  constexpr float kLargestExact = 1 << 24;
  const float number = Number();
  if (std::abs(number) > kLargestExact || number != std::round(number)) ThrowExpected("a whole number", text);
  return static_cast<int>(number);
}

Vec2 Value::Pair() const {
  const auto [x, y] = ParseNumbers<2>(text, [this](std::string_view word) { return scope.Number(word); });
  return {x, y};
}

}  // namespace engine
