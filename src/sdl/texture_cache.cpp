/*
 * Keeps one entry for each texture met, keyed by its address, and holds the uploaded pictures to a
 * byte budget. BeginFrame must come before the frame's drawing: it stamps what the list uses with
 * a new frame number, then loads what is missing. Fill takes a decoded picture, has MakeRoom drop
 * older ones, and uploads it. Frames that lack nothing take in a preloaded picture or give freed
 * memory back.
 */
#include "sdl/texture_cache.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/log.h"
#include "sdl/memory.h"

namespace sdl {
namespace {

// Less is not worth the millisecond.
constexpr std::size_t kLetGoBeforeReturning = std::size_t{4} << 20;

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budget)
    : renderer_(renderer), budget_(budget) {}

// All that the frame uses is marked first, so that making room never drops what is drawn further on in it.
void TextureCache::BeginFrame(const engine::DrawList& list) {
  ++frame_;
  std::vector<const engine::Texture*> missing;
  for (const engine::Texture* texture : TexturesOf(list)) {
    const auto [entry, is_new] = entries_.try_emplace(texture);
    entry->second.last_frame = frame_;
    // A file that failed keeps its entry, so it is not missing again in the next frame.
    if (is_new) missing.push_back(texture);
  }
  // Each round hands the decoder all that is still to come, then takes the first in line, so later
  // files can be decoded while this one is uploaded.
  for (std::span rest(missing); !rest.empty(); rest = rest.subspan(1)) {
    decoder_.WorkAhead(rest);
    Fill(*rest.front());
  }
  if (!missing.empty()) return;
  // One a frame, as handing a large picture to the driver takes a while.
  if (const engine::Texture* preloaded = decoder_.Finished()) return static_cast<void>(Get(*preloaded));
  // Not while a screen is still loading, which lets go of pictures frame after frame.
  if (let_go_ >= kLetGoBeforeReturning) {
    ReturnFreePages();
    let_go_ = 0;
  }
}

void TextureCache::Preload(const engine::Texture& texture) {
  if (!entries_.contains(&texture)) decoder_.WorkAhead(std::array{&texture});
}

// A texture that BeginFrame did not see is loaded on the spot. The stamp precedes Fill, and
// MakeRoom spares entries of this frame, so `entry` is still valid afterwards.
SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
  const auto [entry, is_new] = entries_.try_emplace(&texture);
  entry->second.last_frame = frame_;
  if (is_new) Fill(texture);
  return entry->second.texture.get();
}

// A texture without an entry gets the cautious answer here and in the two methods below: nothing
// trimmed, no hull, no opaque part.
engine::Rect TextureCache::Trim(const engine::Texture& texture, engine::Rect texels) const {
  const auto entry = entries_.find(&texture);
  return entry != entries_.end() ? entry->second.coverage.Trim(texels) : texels;
}

Outline TextureCache::Hull(const engine::Texture& texture, engine::Rect texels) const {
  const auto entry = entries_.find(&texture);
  return entry != entries_.end() ? entry->second.coverage.Hull(texels) : Outline{};
}

engine::Rect TextureCache::OpaqueCore(const engine::Texture& texture, engine::Rect texels) const {
  const auto entry = entries_.find(&texture);
  return entry != entries_.end() ? entry->second.coverage.OpaqueCore(texels) : engine::Rect{};
}

void TextureCache::Fill(const engine::Texture& texture) {
  try {
    auto [picture, coverage] = decoder_.Take(texture);
    // Four bytes a pixel, so 1024 x 1024 takes 4 MiB of the budget.
    const std::size_t bytes = sizeof(SDL_Color) * picture.Width() * picture.Height();
    MakeRoom(bytes);
    TexturePtr filled = CreateTexture(renderer_, picture.Width(), picture.Height());
    Upload(picture, filled.get());
    // The entry must exist already; both callers add it first. On a failure before this point it
    // keeps its null texture and counts no bytes.
    entries_.at(&texture) = {std::move(filled), std::move(coverage), bytes, frame_};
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
      // Entries without a texture are passed over: dropping one would free nothing and have the
      // failed file tried again. As the search starts from the current frame number, only entries
      // of earlier frames qualify.
      if (entry->second.texture && entry->second.last_frame < oldest_frame) {
        oldest = entry;
        oldest_frame = entry->second.last_frame;
      }
    }
    // All that is left belongs to this frame, so the budget is exceeded rather than a picture in
    // use dropped.
    if (oldest == entries_.end()) return;
    bytes_ -= oldest->second.bytes;
    let_go_ += oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace sdl
