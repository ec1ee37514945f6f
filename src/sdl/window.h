#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/device.h"
#include "engine/stage.h"
#include "sdl/font.h"

namespace sdl {

class TextureCache;

// The desktop as the game's device: a letterboxed window, pointer, keyboard, music and the web browser.
// It keeps the textures of the stage that it shows, so it serves one stage only.
class Window final : public engine::Device {
 public:
  // Throws when there is no display.
  Window(Font& font, std::string title);
  ~Window() override;

  void SetIcon(const std::filesystem::path& png) { icon_ = png; }
  // Until the window is closed or `Exit` is called. Loading the graphics driver takes most of the start-up,
  // so `set_up` fills the stage on another thread meanwhile; what it throws is thrown here.
  void Run(engine::Stage& stage, const std::function<void()>& set_up = {});

  void PlayMusic(const std::filesystem::path& file) override;
  void StopMusic() override;
  void Preload(const engine::Texture& texture) override;
  void OpenPage(const std::string& address) override;
  void Exit() override;

 private:
  struct Hardware;

  Font& font_;
  std::string title_;
  std::filesystem::path icon_;
  std::unique_ptr<Hardware> hardware_;
  TextureCache* textures_ = nullptr;  // null until the stage is set up
  bool running_ = true;
};

}  // namespace sdl
