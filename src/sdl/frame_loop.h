#pragma once

#include <SDL.h>

#include <chrono>

#include "engine/stage.h"
#include "sdl/display.h"
#include "sdl/input.h"

namespace sdl {

// Draws a stage when it has changed, and sleeps until input comes or it has something to do.
class FrameLoop {
 public:
  FrameLoop(Display& display, engine::Stage& stage);

  // False once the window has been closed.
  bool RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void Draw();
  Clock::duration FramePeriod() const;
  void Sleep(Clock::duration period, float idle);
  void Advance(float longest_step);
  bool HandleEvents();

  Display& display_;
  engine::Stage& stage_;
  Input input_;
  bool window_is_stale_ = true;
  Clock::time_point last_update_ = Clock::now();
  Clock::time_point next_frame_ = Clock::now();
};

}  // namespace sdl
