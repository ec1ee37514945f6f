/*
 * Cuts an SVG sheet into documents that stand alone: one for each symbol, or one for the whole
 * file when there are no symbols. ReadSheet sets up two scratch documents, and Gather fills them
 * from the sheet and its includes, shared definitions in the one and symbols in the other. CutOut
 * then joins a copy of the first with the content of a single picture. Nodes are mere handles into
 * a document, so both documents have to live until the last picture is cut.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "cache.h"

namespace art {
namespace {

namespace fs = std::filesystem;

pugi::xml_document Parse(const fs::path& file) {
  const std::string text = ReadFile(file);
  const auto fail = [&](std::ptrdiff_t offset, std::string_view why) {
    const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    return std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, why));
  };
  if (const auto at = text.find("<feDropShadow"); at != std::string::npos) {
    throw fail(static_cast<std::ptrdiff_t>(at), "rsvg-convert silently drops whatever uses feDropShadow");
  }
  pugi::xml_document document;
  const auto result = document.load_string(text.c_str());
  if (!result) throw fail(result.offset, result.description());
  if (!document.child("svg")) throw fail(0, "the root element is not <svg>");
  return document;
}

// What a sheet and its includes add up to.
struct Contents {
  // This node and the next belong to documents that ReadSheet owns; Gather adds to them through
  // these handles.
  pugi::xml_node definitions;
  pugi::xml_node symbols;
  std::set<fs::path> files;
};

// Gathers `svg` and all that it includes, each file once. A file's symbol replaces one that it included.
void Gather(pugi::xml_node svg, const fs::path& file, Contents& to) {
  for (const pugi::xml_node include : svg.children("include")) {
    // An include is relative to the file that names it. Normalising makes "ui/../lib/a.svg" and
    // "lib/a.svg" one file in the set, which also ends circular includes.
    const fs::path library = (file.parent_path() / include.attribute("href").value()).lexically_normal();
    if (!to.files.insert(library).second) continue;
    // The parsed library lives only until this call returns, so Gather has to copy what it keeps.
    Gather(Parse(library).child("svg"), library, to);
  }
  // By now the includes are in, so this removes their symbols of the same id. It is finished
  // before the file's own are copied: two symbols with one id in a single file both stay, and
  // Build then rejects them as drawn twice.
  for (const pugi::xml_node symbol : svg.children("symbol")) {
    to.symbols.remove_child(to.symbols.find_child_by_attribute("id", symbol.attribute("id").value()));
  }
  for (const pugi::xml_node child : svg.children()) {
    const std::string_view element = child.name();
    if (element == "defs" || element == "style") to.definitions.append_copy(child);
    if (element == "symbol") to.symbols.append_copy(child);
  }
}

void CopyAttributes(pugi::xml_node from, pugi::xml_node to) {
  // Sizes and namespaces are written by ReadSheet and CutOut themselves, and copying them to the
  // root as well would give it the same attribute twice. The rest, such as fill or opacity, is
  // passed on.
  static const std::set<std::string_view> kNotInherited = {"id",         "width", "height",     "viewBox",
                                                           "data-atlas", "xmlns", "xmlns:xlink"};
  for (const pugi::xml_attribute attribute : from.attributes()) {
    if (!kNotInherited.contains(attribute.name())) to.append_copy(attribute);
  }
}

// `picture` is a <symbol> of the sheet, or the sheet's root when the whole file is one picture.
Drawing CutOut(pugi::xml_node picture, const pugi::xml_document& shared, const fs::path& file) {
  // For a symbol this is the emptied copy of the sheet's root, so an included symbol without an
  // atlas of its own takes that of the including sheet.
  const pugi::xml_node root = picture.root().child("svg");
  Drawing drawing{.source = file,
                  .name = picture == root ? file.stem().string() : picture.attribute("id").value()};
  drawing.atlas = picture.attribute("data-atlas").as_string(root.attribute("data-atlas").value());

  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  // Expects four numbers parted by blanks. If one is missing or commas are used, width or height
  // stays 0 and the check below throws.
  std::istringstream(picture.attribute("viewBox").value()) >> left >> top >> width >> height;
  if (drawing.name.empty() || width <= 0 || height <= 0) {
    throw std::runtime_error(
        fmt::format("{}: picture '{}' needs an id and a viewBox", file.string(), drawing.name));
  }
  drawing.width = picture.attribute("width").as_float(width);
  drawing.height = picture.attribute("height").as_float(height);
  // With the viewBox "-10 -30 40 40" and a size of 20 x 20, the origin lies 10 units from the left
  // and 10 from the bottom, which makes the pivot (5, 5).
  drawing.pivot_x = -left * drawing.width / width;
  drawing.pivot_y = (top + height) * drawing.height / height;

  pugi::xml_document document;
  document.reset(shared);
  pugi::xml_node svg = document.child("svg");
  svg.append_attribute("width") = drawing.width;
  svg.append_attribute("height") = drawing.height;
  svg.append_copy(picture.attribute("viewBox"));
  pugi::xml_node group = svg.append_child("g");
  // The root's attributes are already on the shared <svg>; applying them again would, for example,
  // square its opacity.
  if (picture != root) CopyAttributes(picture, group);
  for (const pugi::xml_node child : picture.children()) {
    const std::string_view element = child.name();
    // Gather has already put the root's definitions and includes into the shared document.
    const bool is_shared =
        picture == root && (element == "defs" || element == "style" || element == "include");
    if (!is_shared) group.append_copy(child);
  }

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  drawing.svg = text.str();
  return drawing;
}

}  // namespace

std::vector<Drawing> ReadSheet(const fs::path& file) {
  const pugi::xml_document sheet = Parse(file);
  const pugi::xml_node root = sheet.child("svg");

  pugi::xml_document shared;
  pugi::xml_node svg = shared.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  CopyAttributes(root, svg);
  pugi::xml_document pictures;
  // The sheet's own path is in the set from the start, so that a library including it back does
  // not read it again.
  Contents contents{svg, pictures.append_copy(root), {file.lexically_normal()}};
  // Leaves just the root's attributes, which CutOut consults for the atlas.
  contents.symbols.remove_children();
  Gather(root, file, contents);

  std::vector<Drawing> drawings;
  for (const pugi::xml_node symbol : contents.symbols.children()) {
    drawings.push_back(CutOut(symbol, shared, file));
  }
  if (drawings.empty()) drawings.push_back(CutOut(root, shared, file));
  return drawings;
}

}  // namespace art
