#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdl/font.h"
#include "sdl/handles.h"
#include "sdl/renderer.h"

namespace sdl {

// Without a graphics card, Mesa paints on a thread a core. A thread that paints a small part of each frame
// and then waits costs more for each pixel than one kept busy, so the driver gets as many as the busiest
// frames of a battle need, in full screen on the largest desktop, to be shown in time. None where it needs
// them all.
std::optional<int> DriverThreadsFor(long desktop_pixels, int cores);

// Connects to the desktop. Throws when there is none.
Subsystem StartVideo();

// A resizable window on the desktop, hidden until it has something to show.
class Display {
 public:
  // Throws when there is no desktop.
  Display(Font& font, const std::string& title);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Window* Handle() const { return window_.get(); }
  Renderer& GetRenderer() { return renderer_; }
  const Renderer& GetRenderer() const { return renderer_; }
  int RefreshRate() const;
  bool IsMinimised() const;
  // Neither the keyboard nor the pointer is with it.
  bool IsInBackground() const;

  void SetIcon(const std::filesystem::path& png);
  void ToggleFullScreen();
  // SDL grants full screen again whenever the window is shown or restored, and draws for the display's size.
  // Where nobody else does, the window is given that size again, even if another program has resized it
  // since.
  void Follow(const SDL_Event& event);
  // False where the window did not take the frame.
  bool Show(const engine::DrawList& frame);

 private:
  Subsystem video_;
  WindowPtr window_;
  Renderer renderer_;
  bool revealed_ = false;
  std::optional<SDL_Rect> windowed_;  // where full screen was entered by hand
};

}  // namespace sdl
