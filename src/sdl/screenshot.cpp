/*
 * The first Save builds an offscreen window and a renderer, which later shots reuse; each shot
 * draws the list, reads the pixels back and writes them out.
 */
#include "sdl/screenshot.h"

#include "sdl/offscreen.h"
#include "sdl/renderer.h"

namespace sdl {

struct Camera::Studio {
  explicit Studio(Font& font) : renderer(window.Get(), font) {}

  // Declared before the renderer, which is built from it and destroyed first.
  OffscreenWindow window{kWindowSize.x, kWindowSize.y};
  Renderer renderer;
};

Camera::Camera(Font& font) : font_(font) {}

Camera::~Camera() = default;

void Camera::Save(const engine::DrawList& list, const std::filesystem::path& png) {
  if (!studio_) studio_ = std::make_unique<Studio>(font_);
  studio_->renderer.Draw(list);
  studio_->renderer.ReadPixels().Save(png);
}

}  // namespace sdl
