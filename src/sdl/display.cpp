/*
 * Opens the game's window, sizes the software driver's threads to the desktop, and passes frames
 * on to the renderer. Video must start first, since counting displays needs it, and the thread
 * count must be set before the driver loads. On bare X11, full screen is done by hand:
 * ToggleFullScreen keeps the window's old frame and places the window itself, and Follow places it
 * again after SDL shows or restores it.
 */
#include "sdl/display.h"

#include <algorithm>
#include <string>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/log.h"
#include "sdl/bare_x11.h"
#include "sdl/lost_window.h"
#include "sdl/memory.h"
#include "sdl/picture.h"
#include "sdl/viewport.h"

namespace sdl {
namespace {

constexpr int kUsualRefreshRate = 60;

// Those that this process may run on, as the driver counts them.
int Cores() {
#ifdef __linux__
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
#endif
  return SDL_GetCPUCount();
}

void SizeTheDriversThreads() {
  // A count already in the environment stands.
  if (SDL_getenv("LP_NUM_THREADS") != nullptr) return;
  long largest = 0;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_DisplayMode mode{};
    // Widened before multiplying. A display that gives no mode is passed over, and if none does,
    // the zero left here sets no count.
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) largest = std::max(largest, long{mode.w} * mode.h);
  }
  if (const std::optional<int> threads = DriverThreadsFor(largest, Cores())) {
    SDL_setenv("LP_NUM_THREADS", std::to_string(*threads).c_str(), 1);
  }
}

WindowPtr OpenWindow(const std::string& title) {
  SizeTheDriversThreads();
  // Counts only for windows created after it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  WindowPtr window(Require(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowSize.x,
                       kWindowSize.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window"));
  return window;
}

}  // namespace

std::optional<int> DriverThreadsFor(long desktop_pixels, int cores) {
  // About what one thread paints in a refresh through the busiest frames of a battle, which cover the window
  // four times over.
  constexpr long kPixelsForEachThread = 350'000;
  constexpr int kFewest = 2;
  // Rounded up: 1920 by 1080 is 2,073,600 pixels, which needs 6 threads. With 8 cores the answer
  // is 6, with 6 cores none.
  const long needed = (desktop_pixels + kPixelsForEachThread - 1) / kPixelsForEachThread;
  if (desktop_pixels <= 0 || needed >= cores) return std::nullopt;
  // Never more than the cores: needed is below them here, so there are at least two.
  return std::max(static_cast<int>(needed), kFewest);
}

// The hints are set before the subsystem starts, as SDL picks its video driver then.
Subsystem StartVideo() {
  TuneHeap();
  PrepareForLoss();
  // Left to choose, SDL ends at a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {SDL_INIT_VIDEO, "no display to open a window on"};
}

// Members start in the order of their declaration, video, window, renderer, and go in reverse, so
// each outlives what is built on it.
Display::Display(Font& font, const std::string& title)
    : video_(StartVideo()), window_(OpenWindow(title)), renderer_(window_.get(), font) {
  // After the renderer, which may have replaced the desktop's window with one that suits it.
  SDL_SetWindowMinimumSize(window_.get(), kWindowSize.x / 4, kWindowSize.y / 4);
  renderer_.PreferVSync();
  FollowLoss(window_.get());
}

// Runs while the window and renderer still exist, as members are destroyed after this body.
Display::~Display() { BeforeDestroying(); }

int Display::RefreshRate() const {
  // Zeroed, so a failed query also ends at the usual rate. The result is never zero, and the frame
  // loop divides by it.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool Display::IsMinimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

bool Display::IsInBackground() const {
  // Either focus alone keeps it out of the background.
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)) == 0;
}

void Display::SetIcon(const std::filesystem::path& png) {
  try {
    SDL_SetWindowIcon(window_.get(), Picture(png).Surface());
  } catch (const Failure& failure) {
    // A picture that fails to load costs only the icon.
    engine::log::Warning("{}", failure.what());
  }
}

void Display::ToggleFullScreen() {
  SDL_Window* window = window_.get();
  const bool is_full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  const bool by_hand = IsOnBareX11(window);
  // Taken before SDL changes the window, and only on the way in, or the full-screen frame would
  // overwrite it.
  if (by_hand && !is_full) windowed_ = X11Frame(window);
  SDL_SetWindowFullscreen(window, is_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!by_hand) return;
  SDL_Rect screen{};
  SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen);
  // With no frame kept, the window goes to the display's top left corner at its usual size.
  const SDL_Rect back = windowed_.value_or(SDL_Rect{screen.x, screen.y, kWindowSize.x, kWindowSize.y});
  PlaceOnX11(window, is_full ? back : screen);
}

void Display::Follow(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT ||
      (event.window.event != SDL_WINDOWEVENT_SHOWN && event.window.event != SDL_WINDOWEVENT_RESTORED)) {
    return;
  }
  SDL_Window* window = window_.get();
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0 || !IsOnBareX11(window)) return;
  SDL_Rect screen{};
  SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen);
  PlaceOnX11(window, screen);
}

bool Display::Show(const engine::DrawList& frame) {
  // Only the first frame does this, so the window stays hidden until there is one to draw.
  if (!revealed_) SDL_ShowWindow(window_.get());
  revealed_ = true;
  renderer_.Draw(frame);
  return renderer_.Present();
}

}  // namespace sdl
