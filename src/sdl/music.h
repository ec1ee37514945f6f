#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace sdl {

// Loops one piece at a time. A thread does the work, as a sound server may take seconds to answer.
// With no audio device it stays silent.
class Music {
 public:
  // The piece that is playing already plays on.
  void Play(const std::filesystem::path& mp3);
  void Stop();

 private:
  void Request(const std::filesystem::path& mp3);
  // Empty when the thread is to end.
  std::optional<std::filesystem::path> AwaitChange(const std::stop_token& stop,
                                                   const std::filesystem::path& playing);
  void Serve(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::filesystem::path wanted_;  // empty for silence
  std::jthread player_;           // last, so that it has ended before anything it uses is destroyed
};

}  // namespace sdl
