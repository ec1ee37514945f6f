#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/layout/scope.h"

namespace engine {

class Assets;

// The attributes of one element of a layout, with its classes applied and its {...} replaced.
class Element {
 public:
  using Attributes = std::map<std::string, Value, std::less<>>;

  Element(Assets& assets, pugi::xml_node node, const Scope& scope, std::string owner);

  const Attributes& All() const { return attributes_; }
  Size ParentSize() const { return parent_size_; }
  // The table that holds its click handler.
  const std::string& Owner() const { return owner_; }

  bool Has(std::string_view name) const { return attributes_.contains(name); }
  // A missing one is an Error.
  const Value& operator[](std::string_view name) const;
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  float Number(std::string_view name, float fallback) const;
  Color GetColor(std::string_view name, Color fallback) const;

  std::optional<Value> Take(std::string_view name);
  // The other's attributes win.
  void Overlay(const Element& other);

 private:
  Attributes attributes_;
  Size parent_size_;
  std::string owner_;
};

}  // namespace engine
