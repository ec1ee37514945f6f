#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/draw_list.h"
#include "sdl/decoder.h"
#include "sdl/handles.h"

namespace sdl {

// Decodes textures when they are first drawn, and lets the least recently drawn go to stay in its budget.
// Those of the current frame always stay, even above the budget. Once a screen has what it draws, the memory
// of those let go is given back to the system.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

  explicit TextureCache(SDL_Renderer* renderer, std::size_t budget = kDefaultBudget);

  // Goes on from the work that a decoder has begun.
  void Adopt(Decoder decoder) { decoder_ = std::move(decoder); }
  // Loads what the frame lacks, several files at a time.
  void BeginFrame(const engine::DrawList& list);
  // Decodes it in the background. A later frame takes it in.
  void Preload(const engine::Texture& texture);
  // Valid until the next frame begins. Null for a file that cannot be decoded, which is logged once.
  SDL_Texture* Get(const engine::Texture& texture);
  // The part of `texels` outside which the texture shows nothing; see Coverage.
  engine::Rect Trim(const engine::Texture& texture, engine::Rect texels) const;
  // A convex outline inside `texels`, in texels, outside which the texture shows nothing, if it leaves out
  // enough; see Coverage.
  Outline Hull(const engine::Texture& texture, engine::Rect texels) const;
  // The part of `texels` where the texture is wholly opaque, if any; see Coverage.
  engine::Rect OpaqueCore(const engine::Texture& texture, engine::Rect texels) const;
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    TexturePtr texture;
    Coverage coverage;
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
  };

  void Fill(const engine::Texture& texture);
  void MakeRoom(std::size_t bytes);

  SDL_Renderer* renderer_;
  Decoder decoder_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t let_go_ = 0;
  std::uint64_t frame_ = 0;
  std::unordered_map<const engine::Texture*, Entry> entries_;
};

}  // namespace sdl
