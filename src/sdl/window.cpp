#include "sdl/window.h"

#include "engine/log.h"
#include "sdl/display.h"
#include "sdl/frame_loop.h"
#include "sdl/music.h"

namespace sdl {

struct Window::Hardware {
  Hardware(Font& font, const std::string& title) : display(font, title) {}

  Display display;
  Music music;
};

Window::Window(Font& font, const std::string& title) : hardware_(std::make_unique<Hardware>(font, title)) {}

Window::~Window() = default;

void Window::SetIcon(const std::filesystem::path& png) { hardware_->display.SetIcon(png); }

void Window::Run(engine::Stage& stage) {
  FrameLoop loop(hardware_->display, stage);
  while (running_) {
    if (!loop.RunFrame()) Exit();
  }
}

void Window::PlayMusic(const std::filesystem::path& file) { hardware_->music.Play(file); }

void Window::StopMusic() { hardware_->music.Stop(); }

void Window::Preload(const engine::Texture& texture) { hardware_->display.GetRenderer().Preload(texture); }

void Window::OpenPage(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) < 0)
    engine::log::Warning("cannot open the web browser: {}", SDL_GetError());
}

void Window::Exit() { running_ = false; }

}  // namespace sdl
