#pragma once

#include <initializer_list>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/error.h"

namespace engine {

class Assets;

// An Error that names its file and line already.
struct LocatedError : Error {
  using Error::Error;
};

// A resource in XML that can say where in it a fault is.
class XmlFile {
 public:
  XmlFile(const Assets& assets, std::string_view name, std::string_view root_element);
  // Parsed once, for files that others include.
  static const XmlFile& Shared(Assets& assets, std::string_view name, std::string_view root_element);

  pugi::xml_node Root() const { return document_->document_element(); }
  // As "kit/popup.xml:12".
  std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

  // Runs `read`, and blames the node for any Error that does not yet name a place.
  template <class Read>
  decltype(auto) At(pugi::xml_node node, Read read) const {
    try {
      return read();
    } catch (const LocatedError&) {
      throw;
    } catch (const Error& error) {
      throw LocatedError(Where(node) + ": " + error.what());
    }
  }

 private:
  std::string Where(std::ptrdiff_t offset) const;

  std::string name_;
  std::string text_;
  std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
};

// Each of these throws an Error that `XmlFile::At` can place.
void AllowAttributes(pugi::xml_node node, std::initializer_list<std::string_view> names);
std::string_view RequiredAttribute(pugi::xml_node node, const char* name);
[[noreturn]] void ThrowUnexpected(pugi::xml_node node);

inline bool IsElement(pugi::xml_node node, std::string_view name) { return node.name() == name; }

}  // namespace engine
