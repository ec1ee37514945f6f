/*
 * Decodes texture files into pictures with their coverage, on threads started ahead of need or
 * else in the caller. WorkAhead files a future under each texture's address, Finished polls those
 * without blocking, and Take removes one and waits for it. As the address is the key, a texture
 * must stay where it is between those calls.
 */
#include "sdl/decoder.h"

#include <algorithm>
#include <utility>

namespace sdl {
namespace {

constexpr std::size_t kPicturesAhead = 6;

Decoded Decode(const engine::Texture& texture) {
  Picture picture(texture.file);
  // Measured before BleedEdges works on the picture.
  Coverage coverage(picture);
  picture.BleedEdges();
  return {std::move(picture), std::move(coverage)};
}

}  // namespace

std::vector<const engine::Texture*> TexturesOf(const engine::DrawList& frame) {
  std::vector<const engine::Texture*> textures;
  for (const engine::DrawCommand& command : frame) {
    const auto* quad = std::get_if<engine::DrawQuad>(&command);
    if (quad && quad->texture && std::ranges::find(textures, quad->texture) == textures.end()) {
      textures.push_back(quad->texture);
    }
  }
  return textures;
}

void Decoder::WorkAhead(std::span<const engine::Texture* const> textures) {
  // The limit counts from the front of the list, started or not, so repeating a list starts no
  // more. A texture already taken would start again.
  for (const engine::Texture* texture : textures.first(std::min(textures.size(), kPicturesAhead))) {
    if (started_.contains(texture)) continue;
    // The thread reads its own copy of the texture, not the caller's.
    started_.emplace(texture, std::async(std::launch::async, [copy = *texture] {
                       const ThreadGuard guard;
                       return Decode(copy);
                     }));
  }
}

const engine::Texture* Decoder::Finished() const {
  for (const auto& [texture, picture] : started_) {
    if (picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return texture;
  }
  return nullptr;
}

Decoded Decoder::Take(const engine::Texture& texture) {
  // The entry goes before the wait, so a failed decode, which get() throws here, is not kept.
  auto started = started_.extract(&texture);
  return started ? started.mapped().get() : Decode(texture);
}

}  // namespace sdl
