#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

inline constexpr int kPixelsPerPoint = 2;

// One picture, cut out of its sheet as a document that stands alone.
struct Drawing {
  std::filesystem::path source;
  std::string name;   // file or frame name, without extension
  std::string atlas;  // empty for a picture that becomes a file of its own
  std::string svg;
  float width = 0;  // in points
  float height = 0;
  float pivot_x = 0;  // where the drawing's origin lies, in points from its bottom left corner
  float pivot_y = 0;
};

// Throws std::runtime_error, naming the file and line, when the sheet is malformed.
std::vector<Drawing> ReadSheet(const std::filesystem::path& file);

}  // namespace art
