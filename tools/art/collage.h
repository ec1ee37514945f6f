#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sheet.h"

namespace art {

// Rasterised pictures by their path, a frame's folder being its atlas: "kit/kit/close.png".
struct Clipping {
  const Drawing* drawing = nullptr;
  std::filesystem::path png;
};
using Clippings = std::map<std::string, Clipping>;

// Whether the drawing places other pictures with <sprite> or <patch>, and so must wait for them.
bool IsCollage(const Drawing& drawing);

// The collage as plain SVG, to be rasterised in the folder of the clippings. It names their files, which
// are named after their content, so it changes when one of them does.
// Throws std::runtime_error when it places a picture that is not among them.
std::string PasteUp(const Drawing& collage, const Clippings& clippings);

}  // namespace art
