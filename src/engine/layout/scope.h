#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

struct Value;

// What the names in an attribute mean: parameters, the variables of repeats, and W and H. Cheap to copy.
class Scope {
 public:
  explicit Scope(Size parent = kDesignSize) : parent_(parent) {}

  Size ParentSize() const { return parent_; }
  Scope Inside(Size parent) const;
  Scope With(std::string_view name, Value value) const;

  float Number(std::string_view expression) const;
  // Replaces every {...} in an attribute's text.
  Value Expand(std::string_view text) const;

 private:
  struct Binding;

  const Value* Find(std::string_view name) const;

  Size parent_;
  std::shared_ptr<const Binding> bindings_;
};

// An attribute's text. As a number it means what it did where it was written, however far it is passed on.
struct Value {
  std::string text;
  Scope scope;

  float Number() const { return scope.Number(text); }
  int Integer() const;
  Vec2 Pair() const;
};

}  // namespace engine
