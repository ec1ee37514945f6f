#pragma once

#include <SDL.h>

#include <optional>

#include "engine/geometry.h"
#include "engine/stage.h"
#include "sdl/viewport.h"

namespace sdl {

// Passes the pointer, the keyboard and the input method on to the stage. SDL reports the first finger on a
// touch screen as the mouse.
class Input {
 public:
  Input(SDL_Window* window, engine::Stage& stage);

  void Handle(const SDL_Event& event);
  // Turns the input method on while an edit box has the keyboard, with its candidates beside that box.
  void FollowEditBox();

 private:
  // In the window's own units, which are not pixels on a dense display.
  Viewport WindowViewport() const;
  engine::Vec2 ToPoints(int x, int y) const;

  void OnButton(const SDL_MouseButtonEvent& event);
  void OnMotion(const SDL_MouseMotionEvent& event);
  void OnWheel(const SDL_MouseWheelEvent& event);
  void OnKey(const SDL_KeyboardEvent& event);
  void AbandonTouch();

  SDL_Window* window_;
  engine::Stage& stage_;
  std::optional<engine::Vec2> finger_;
  std::optional<SDL_Rect> edit_box_;
};

}  // namespace sdl
