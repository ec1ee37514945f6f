/*
 * Plays music through SDL into a file and judges from the end of that file whether anything
 * sounds.
 */
#include "sdl/music.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "local/paths.h"
#include "playtest/temp_folder.h"

namespace sdl {
namespace {

using namespace std::chrono_literals;

// SDL's "disk" driver writes what it would play to a file.
class MusicTest : public testing::Test {
 protected:
  // Runs before a test creates its Music, so the driver and the file are chosen by then.
  MusicTest() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
  }

  // Any byte but zero in the last 4096 is sound. A file still shorter than that fails to seek,
  // leaves the zeros and counts as silent.
  bool Sounds() const {
    std::string tail(4096, '\0');
    std::ifstream(recording_, std::ios::binary)
        .seekg(-std::ssize(tail), std::ios::end)
        .read(tail.data(), std::ssize(tail));
    return tail.find_first_not_of('\0') != std::string::npos;
  }

  // Polls for up to 1000 times 20 ms, about 20 seconds.
  bool ComesToSound(bool wanted) const {
    for (int tries = 0; tries < 1000 && Sounds() != wanted; ++tries) std::this_thread::sleep_for(20ms);
    return Sounds() == wanted;
  }

  playtest::TempFolder folder_;
  std::filesystem::path recording_ = folder_ / "recording.raw";
  std::filesystem::path piece_ = local::ResourceFolders().back() / "music/battle.mp3";
};

TEST_F(MusicTest, PlaysStopsAndGetsOverAMissingFile) {
  Music music;
  music.Play(piece_);
  EXPECT_TRUE(ComesToSound(true));
  music.Play(folder_ / "absent.mp3");
  EXPECT_TRUE(ComesToSound(false));
  music.Play(piece_);
  EXPECT_TRUE(ComesToSound(true));
  music.Stop();
  EXPECT_TRUE(ComesToSound(false));
}

}  // namespace
}  // namespace sdl
