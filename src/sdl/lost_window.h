#pragma once

#include <SDL.h>

// Another program can destroy the window, as `xdotool windowclose` does. The X server then refuses what is
// still asked of the window, and Xlib's own handler would end the game at once, unsaved.
namespace sdl {

// Before the video starts. SDL hands the refusals back to the handler that was there before it as it closes
// the display, and those of the last requests about a lost window come in only then.
void PrepareForLoss();
// From now on, the server's refusals about the window are taken, and it reads as lost. Once it is lost, every
// refusal is taken: the driver's requests about it fail in many ways while the game ends. Nothing on another
// video driver.
void FollowLoss(SDL_Window* window);
// The window followed has been destroyed, as `event` or a refusal says.
bool IsLost(const SDL_Event& event);
bool IsLost();
// Before SDL destroys the window. SDL hides a window that it believes shown and waits for the server to say
// it was unmapped, which for a window already destroyed it never says.
void BeforeDestroying();

}  // namespace sdl
