/*
 * Loads an XML resource, checks its root element and names the line where a fault is. The text
 * stays beside the parsed document, because Where counts the newlines in it. The free functions at
 * the end throw errors without a place, which XmlFile::At adds.
 */
#include "engine/xml_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets.h"
#include "engine/parse.h"

namespace engine {

XmlFile::XmlFile(const Assets& assets, std::string_view name, std::string_view root_element) : name_(name) {
  const auto path = assets.Locate(name);
  if (!path) throw Error(fmt::format("{}: no such file", name));
  text_ = (std::ostringstream() << std::ifstream(*path, std::ios::binary).rdbuf()).str();
  // The parser works on a copy of its own, so text_ stays as read and the parser's offsets point
  // into it.
  const auto parsed =
      document_->load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  // Names its place already, so an At further out passes it on unchanged.
  if (!parsed) throw LocatedError(fmt::format("{}: {}", Where(parsed.offset), parsed.description()));
  if (!IsElement(Root(), root_element)) {
    throw LocatedError(fmt::format("{}: expected <{}>", Where(Root()), root_element));
  }
}

const XmlFile& XmlFile::Shared(Assets& assets, std::string_view name, std::string_view root_element) {
  return assets.ReadOnce<XmlFile>(name, [&] { return XmlFile(assets, name, root_element); });
}

std::string XmlFile::Where(std::ptrdiff_t offset) const {
  const std::string_view before = std::string_view{text_}.substr(0, static_cast<std::size_t>(offset));
  return fmt::format("{}:{}", name_, 1 + std::ranges::count(before, '\n'));
}

void AllowAttributes(pugi::xml_node node, std::initializer_list<std::string_view> names) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (std::ranges::find(names, std::string_view(attribute.name())) == names.end()) {
      ThrowUnknown("attribute", attribute.name());
    }
  }
}

std::string_view RequiredAttribute(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // Only a missing attribute throws. An empty one is returned as it is.
  if (!attribute) throw Error(fmt::format("missing attribute \"{}\"", name));
  // Points into the document, so it must not be kept longer than that.
  return attribute.value();
}

void ThrowUnexpected(pugi::xml_node node) {
  if (node.type() != pugi::node_element) throw Error("unexpected text");
  ThrowUnknown("element", node.name());
}

}  // namespace engine
