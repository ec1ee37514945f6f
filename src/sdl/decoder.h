#pragma once

#include <future>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "sdl/coverage.h"
#include "sdl/picture.h"

namespace sdl {

// The textures that a frame draws from, each once, in the order of their first use.
std::vector<const engine::Texture*> TexturesOf(const engine::DrawList& frame);

struct Decoded {
  Picture picture;
  Coverage coverage;
};

// Turns texture files into pictures on other threads. It needs no window, so it can work while one opens.
class Decoder {
 public:
  // Starts on the first few of these. No more, as each holds a whole picture in memory until it is taken.
  void WorkAhead(std::span<const engine::Texture* const> textures);
  // One that can be taken without waiting, or null.
  const engine::Texture* Finished() const;
  // Waits for the picture. Throws when the file cannot be decoded.
  Decoded Take(const engine::Texture& texture);

 private:
  std::unordered_map<const engine::Texture*, std::future<Decoded>> started_;
};

}  // namespace sdl
