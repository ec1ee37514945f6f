/*
 * Gathers the attributes of one element, with later sources overwriting earlier ones: the style
 * named like its tag, the classes it lists from left to right, then its own attributes. The
 * stylesheet is read once through the assets, and ReadStyle has already folded base classes into
 * each style. Their text is expanded only in the constructor, because the scope differs from
 * element to element.
 */
#include "engine/layout/element.h"

#include <fmt/core.h>

#include "engine/assets.h"
#include "engine/parse.h"
#include "engine/xml_file.h"

namespace engine {
namespace {

constexpr std::string_view kStylesheetFile = "kit/style.xml";

// A class's attributes, with those of its own classes folded in.
using Style = std::map<std::string, std::string>;
using Stylesheet = StringMap<Style>;

Style ReadStyle(pugi::xml_node node, int depth) {
  constexpr int kDeepestClass = 16;
  // A chain of up to 16 bases passes; a class that leads back to itself ends here.
  if (depth > kDeepestClass) throw Error("the class builds on itself");
  Style style;
  for (const std::string_view name : Words(node.attribute("class").value())) {
    // Bases are looked up in the file and not in the finished sheet, so a class may build on one
    // that is declared below it.
    const pugi::xml_node base = node.parent().find_child_by_attribute("name", std::string(name).c_str());
    if (!base) ThrowUnknown("class", name);
    // A later base overwrites an earlier one: with "a b", a key that both set has b's text. The
    // class's own attributes then overwrite both.
    for (const auto& [key, text] : ReadStyle(base, depth + 1)) style[key] = text;
  }
  for (const pugi::xml_attribute attribute : node.attributes()) style[attribute.name()] = attribute.value();
  // These two describe the class itself. Left in, they would pass to every element that uses it.
  style.erase("name");
  style.erase("class");
  return style;
}

Stylesheet ReadStylesheet(const Assets& assets) {
  // Without the file the sheet is empty: elements go unstyled, and naming a class is an Error.
  if (!assets.Locate(kStylesheetFile)) return {};
  const XmlFile file(assets, kStylesheetFile, "stylesheet");
  Stylesheet sheet;
  for (const pugi::xml_node node : file.Root().children()) {
    file.At(node, [&] {
      if (!IsElement(node, "style")) ThrowUnexpected(node);
      const std::string_view name = RequiredAttribute(node, "name");
      if (!sheet.emplace(name, ReadStyle(node, 0)).second) ThrowExpected("a new class name", name);
    });
  }
  return sheet;
}

}  // namespace

Element::Element(Assets& assets, pugi::xml_node node, const Scope& scope, std::string owner)
    : parent_size_(scope.ParentSize()), owner_(std::move(owner)) {
  const auto& sheet = assets.ReadOnce<Stylesheet>(kStylesheetFile, [&] { return ReadStylesheet(assets); });
  const auto apply = [&](const Style& style) {
    for (const auto& [name, text] : style) attributes_[name] = scope.Expand(text);
  };

  // A tag without a style is fine, unlike an unknown class below.
  if (const Style* style = FindIn(sheet, node.name())) apply(*style);
  // Expanding before splitting lets one expression yield several class names, or none.
  const Value classes = scope.Expand(node.attribute("class").value());
  for (const std::string_view name : Words(classes.text)) {
    const Style* style = FindIn(sheet, name);
    if (style == nullptr) ThrowUnknown("class", name);
    apply(*style);
  }
  for (const pugi::xml_attribute attribute : node.attributes()) {
    attributes_[attribute.name()] = scope.Expand(attribute.value());
  }
  // Both steer the compiling and are not settings of the node.
  attributes_.erase("class");
  attributes_.erase("if");
}

const Value& Element::operator[](std::string_view name) const {
  const auto found = attributes_.find(name);
  if (found == attributes_.end()) throw Error(fmt::format("missing attribute \"{}\"", name));
  return found->second;
}

std::string Element::Text(std::string_view name, std::string_view fallback) const {
  return Has(name) ? (*this)[name].text : std::string(fallback);
}

float Element::Number(std::string_view name, float fallback) const {
  return Has(name) ? (*this)[name].Number() : fallback;
}

Color Element::GetColor(std::string_view name, Color fallback) const {
  return Has(name) ? ParseColor((*this)[name].text) : fallback;
}

// The entry is gone afterwards, so a second call for the same name gives nothing.
std::optional<Value> Element::Take(std::string_view name) {
  auto entry = attributes_.extract(std::string(name));
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void Element::Overlay(const Element& other) {
  for (const auto& [name, value] : other.attributes_) attributes_[name] = value;
}

}  // namespace engine
