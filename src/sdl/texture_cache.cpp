#include "sdl/texture_cache.h"

#include "engine/log.h"
#include "sdl/picture.h"

namespace sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budget)
    : renderer_(renderer), budget_(budget) {}

SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
  auto entry = entries_.find(&texture);
  if (entry == entries_.end()) entry = entries_.emplace(&texture, Load(texture)).first;
  entry->second.last_frame = frame_;
  return entry->second.texture.get();
}

TextureCache::Entry TextureCache::Load(const engine::Texture& texture) {
  try {
    Picture picture(texture.file);
    picture.BleedEdges();
    const std::size_t bytes = sizeof(SDL_Color) * picture.Width() * picture.Height();
    MakeRoom(bytes);
    Entry entry{CreateTexture(renderer_, picture.Width(), picture.Height()), bytes};
    Upload(picture, entry.texture.get());
    bytes_ += bytes;
    return entry;
  } catch (const Failure& failure) {
    engine::log::Warning("{} is left out: {}", texture.file, failure.what());
    return {};
  }
}

void TextureCache::MakeRoom(std::size_t bytes) {
  while (bytes_ + bytes > budget_) {
    auto oldest = entries_.end();
    std::uint64_t oldest_frame = frame_;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.texture && entry->second.last_frame < oldest_frame) {
        oldest = entry;
        oldest_frame = entry->second.last_frame;
      }
    }
    if (oldest == entries_.end()) return;
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace sdl
