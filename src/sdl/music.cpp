/*
 * Callers only store the wanted path under the mutex; one thread, started by the first `Play`,
 * opens the audio device and does all loading and playing. It sleeps until the wanted path differs
 * from the one it took last, so requests made while it is busy collapse into the latest. An empty
 * path travels the same way and means silence.
 */
#include "sdl/music.h"

#include <SDL_mixer.h>

#include "engine/log.h"
#include "sdl/handles.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

using PiecePtr = Owned<Mix_Music, Mix_FreeMusic>;

class Mixer {
 public:
  Mixer() {
    constexpr int kChannels = 2;
    constexpr int kBufferFrames = 4096;  // music can wait, and a long buffer wakes the processor less often
    Require(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames), kFailure);
  }
  ~Mixer() {
    // Members are destroyed only after this body, so the piece is freed by hand while the device
    // is still open.
    piece_.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void Loop(const fs::path& mp3) {
    constexpr int kForever = -1;
    constexpr int kFadeMilliseconds = 300;
    piece_.reset();
    if (mp3.empty()) return;
    piece_.reset(Mix_LoadMUS(mp3.c_str()));
    if (!piece_ || Mix_FadeInMusic(piece_.get(), kForever, kFadeMilliseconds) < 0) {
      engine::log::Warning("cannot play {}: {}", mp3.string(), Mix_GetError());
    }
  }

 private:
  static constexpr std::string_view kFailure = "no audio device, so no music";

  Subsystem audio_{SDL_INIT_AUDIO, kFailure};
  PiecePtr piece_;
};

}  // namespace

void Music::Play(const fs::path& mp3) {
  Request(mp3);
  // A thread that ended for want of a device stays joinable, so it is not started again.
  if (!player_.joinable()) player_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void Music::Stop() { Request({}); }

void Music::Request(const fs::path& mp3) {
  const std::scoped_lock lock(mutex_);
  wanted_ = mp3;
  changed_.notify_one();
}

std::optional<fs::path> Music::AwaitChange(const std::stop_token& stop, const fs::path& playing) {
  std::unique_lock lock(mutex_);
  // The wait returns the condition's value, so a change already pending at a stop is still handed
  // out once.
  if (!changed_.wait(lock, stop, [&] { return wanted_ != playing; })) return std::nullopt;
  return wanted_;
}

void Music::Serve(const std::stop_token& stop) {
  const ThreadGuard guard;
  try {
    Mixer mixer;
    fs::path playing;
    while (const std::optional<fs::path> next = AwaitChange(stop, playing)) {
      // Noted even if loading then fails, so a broken file is tried once, not over and over.
      playing = *next;
      mixer.Loop(playing);
    }
  } catch (const Failure& failure) {
    engine::log::Info("{}", failure.what());
  }
}

}  // namespace sdl
