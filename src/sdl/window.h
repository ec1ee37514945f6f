#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device.h"
#include "engine/stage.h"
#include "sdl/font.h"

namespace sdl {

// The desktop as the game's device: a letterboxed window, pointer, keyboard, music and the web browser.
// It keeps the textures of the stage that it shows, so it serves one stage only.
class Window final : public engine::Device {
 public:
  // Throws when there is no display.
  Window(Font& font, const std::string& title);
  ~Window() override;

  void SetIcon(const std::filesystem::path& png);
  // Until the window is closed or `Exit` is called.
  void Run(engine::Stage& stage);

  void PlayMusic(const std::filesystem::path& file) override;
  void StopMusic() override;
  void Preload(const engine::Texture& texture) override;
  void OpenPage(const std::string& address) override;
  void Exit() override;

 private:
  struct Hardware;

  std::unique_ptr<Hardware> hardware_;
  bool running_ = true;
};

}  // namespace sdl
