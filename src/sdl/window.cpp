/*
 * Opens the display while another thread sets up the stage and starts decoding its first pictures,
 * then runs frames until one reports the end or Exit is called. The renderer's texture cache
 * adopts that decoder, so the early work is not lost.
 */
#include "sdl/window.h"

#include <future>
#include <optional>
#include <utility>

#include "engine/log.h"
#include "sdl/decoder.h"
#include "sdl/display.h"
#include "sdl/frame_loop.h"
#include "sdl/music.h"

namespace sdl {

// Members are destroyed in reverse, so the video subsystem outlasts the display.
struct Window::Hardware {
  Subsystem video = StartVideo();
  std::optional<Display> display;
  Music music;
};

Window::Window(Font& font, std::string title)
    : font_(font), title_(std::move(title)), hardware_(std::make_unique<Hardware>()) {}

Window::~Window() = default;

void Window::Run(engine::Stage& stage, const std::function<void()>& set_up) {
  std::future<Decoder> first_pictures = std::async(std::launch::async, [&] {
    const ThreadGuard guard;
    if (set_up) set_up();
    Decoder decoder;
    decoder.WorkAhead(TexturesOf(stage.Draw()));
    return decoder;
  });
  Display& display = hardware_->display.emplace(font_, title_);
  // Waits for the set-up and rethrows what it threw. The stage is not touched on this thread
  // before.
  Decoder decoder = first_pictures.get();
  textures_ = &display.GetRenderer().Textures();
  textures_->Adopt(std::move(decoder));
  if (!icon_.empty()) display.SetIcon(icon_);

  FrameLoop loop(display, stage);
  while (running_) {
    if (!loop.RunFrame()) Exit();
  }
}

void Window::PlayMusic(const std::filesystem::path& file) { hardware_->music.Play(file); }

void Window::StopMusic() { hardware_->music.Stop(); }

void Window::Preload(const engine::Texture& texture) {
  // During set-up this does nothing, as the cache is not known yet.
  if (textures_) textures_->Preload(texture);
}

void Window::OpenPage(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) < 0) {
    engine::log::Warning("cannot open the web browser: {}", SDL_GetError());
  }
}

// The frame under way is still finished.
void Window::Exit() { running_ = false; }

}  // namespace sdl
