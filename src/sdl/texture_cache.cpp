#include "sdl/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace sdl {
namespace {

constexpr std::size_t kDecodersAtOnce = 4;  // each holds a whole picture in memory

// glibc raises its threshold to the largest block freed so far, and would then keep about 100 MiB of
// dead pictures in its heaps. A fixed threshold gives each back to the system.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

std::future<Picture> StartDecoding(const engine::Texture& texture) {
  return std::async(std::launch::async, [&texture] {
    const ThreadGuard guard;
    Picture picture(texture.file);
    picture.BleedEdges();
    return picture;
  });
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budget)
    : renderer_(renderer), budget_(budget) {
  ReturnLargeBlocksWhenFreed();
}

// All that the frame uses is marked first, so that making room never drops what is drawn further on in it.
void TextureCache::BeginFrame(const engine::DrawList& list) {
  ++frame_;
  std::vector<const engine::Texture*> missing;
  for (const engine::DrawCommand& command : list) {
    const auto* quad = std::get_if<engine::DrawQuad>(&command);
    if (!quad || !quad->texture) continue;
    const auto [entry, is_new] = entries_.try_emplace(quad->texture);
    entry->second.last_frame = frame_;
    if (is_new) missing.push_back(quad->texture);
  }

  std::vector<std::future<Picture>> decoding;
  for (std::size_t next = 0; next < missing.size(); ++next) {
    while (decoding.size() < std::min(missing.size(), next + kDecodersAtOnce)) {
      decoding.push_back(StartDecoding(*missing[decoding.size()]));
    }
    Fill(*missing[next], std::move(decoding[next]));
  }
}

SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
  const auto [entry, is_new] = entries_.try_emplace(&texture);
  entry->second.last_frame = frame_;
  if (is_new) Fill(texture, StartDecoding(texture));
  return entry->second.texture.get();
}

void TextureCache::Fill(const engine::Texture& texture, std::future<Picture> decoding) {
  try {
    const Picture picture = decoding.get();
    const std::size_t bytes = sizeof(SDL_Color) * picture.Width() * picture.Height();
    MakeRoom(bytes);
    TexturePtr filled = CreateTexture(renderer_, picture.Width(), picture.Height());
    Upload(picture, filled.get());
    entries_.at(&texture) = {std::move(filled), bytes, frame_};
    bytes_ += bytes;
  } catch (const Failure& failure) {
    engine::log::Warning("{} is left out: {}", texture.file, failure.what());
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
