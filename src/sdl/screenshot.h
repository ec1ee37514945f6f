#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw_list.h"
#include "sdl/font.h"

namespace sdl {

// Draws frames into files as the window would show them, and needs no display. It costs nothing before its
// first shot. It keeps textures from shot to shot, so it must not outlive the stage that they belong to.
class Camera {
 public:
  explicit Camera(Font& font);
  ~Camera();

  // A PNG of 1280 x 768. Throws when it cannot be made.
  void Save(const engine::DrawList& list, const std::filesystem::path& png);

 private:
  struct Studio;

  Font& font_;
  std::unique_ptr<Studio> studio_;
};

}  // namespace sdl
