#include "sdl/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "sdl/lost_window.h"

namespace sdl {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr float kLongestStep = 0.05f;
constexpr float kLongestSleep = 60;
constexpr int kBackgroundRate = 15;  // frames a second

bool SpoilsThePicture(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  const Uint8 change = event.window.event;
  return change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
         change == SDL_WINDOWEVENT_RESTORED;
}

bool IsFullScreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0;
}

}  // namespace

FrameLoop::FrameLoop(Display& display, engine::Stage& stage)
    : display_(display), stage_(stage), input_(display.Handle(), stage) {}

// Time passes before input is read, so that what a tap sets moving is not charged with the sleep before it.
bool FrameLoop::RunFrame() {
  Draw();
  const float idle = std::min(stage_.IdleSeconds(), kLongestSleep);
  const Clock::duration period = FramePeriod();
  Sleep(period, idle);
  Advance(std::max(idle, Seconds(period).count()) + kLongestStep);
  return HandleEvents();
}

void FrameLoop::Draw() {
  if (display_.IsMinimised() || !(window_is_stale_ || stage_.NeedsDraw())) return;
  if (window_is_stale_) display_.GetRenderer().Forget();
  window_is_stale_ = !display_.Show(stage_.Draw());
}

FrameLoop::Clock::duration FrameLoop::FramePeriod() const {
  // A little faster than the display where vsync may set the pace. Where nothing waits for the display, a
  // frame more than it shows would be painted for nothing, and one a second never seen.
  if (display_.IsInBackground()) return Clock::duration(std::chrono::seconds(1)) / kBackgroundRate;
  const int rate = display_.RefreshRate() + (display_.GetRenderer().MayWaitForDisplay() ? 1 : 0);
  return Clock::duration(std::chrono::seconds(1)) / rate;
}

void FrameLoop::Sleep(Clock::duration period, float idle) {
  next_frame_ = std::max(next_frame_ + period, Clock::now());
  std::this_thread::sleep_until(next_frame_);

  const float left = idle - Seconds(Clock::now() - last_update_).count();
  if (left <= 0) return;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)));
  next_frame_ = Clock::now();
}

// After a stall, timers catch up with the clock but animations go on from where they were.
void FrameLoop::Advance(float longest_step) {
  const Clock::time_point now = Clock::now();
  const float elapsed = Seconds(now - std::exchange(last_update_, now)).count();
  const float step = std::min(elapsed, longest_step);
  stage_.Update(step, elapsed - step);
}

bool FrameLoop::HandleEvents() {
  input_.FollowEditBox();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // A window destroyed by another program ends the game as one closed does.
    if (event.type == SDL_QUIT || IsLost(event)) return false;
    if (SpoilsThePicture(event)) window_is_stale_ = true;
    if (IsFullScreenKey(event)) display_.ToggleFullScreen();
    display_.Follow(event);
    input_.Handle(event);
    input_.FollowEditBox();
  }
  return !IsLost();
}

}  // namespace sdl
