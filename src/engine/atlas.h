#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/string_map.h"

namespace engine {

class Assets;

using Atlas = StringMap<Frame>;

Atlas ReadAtlas(Assets& assets, std::string_view plist);
// Reads no further than the PNG's header.
Texture ReadTexture(const std::filesystem::path& png);
// Its pivot is its centre.
Frame CutFrame(std::string name, const Texture& texture, Rect pixels);
// Empty for no frame.
const std::string& NameOf(const Frame* frame);

}  // namespace engine
