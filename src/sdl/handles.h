#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdl {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    Release(handle);
  }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using WindowPtr = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;
using SurfacePtr = Owned<SDL_Surface, SDL_FreeSurface>;

// What could not be done, followed by the reason: unless another is given, the one that SDL gave last.
struct Failure : std::runtime_error {
  explicit Failure(std::string_view what, const char* reason = SDL_GetError())
      : std::runtime_error(std::string(what) + ": " + reason) {}
};

template <class T>
T* Require(T* handle, std::string_view what) {
  if (!handle) throw Failure(what);
  return handle;
}

inline void Require(int status, std::string_view what) {
  if (status < 0) throw Failure(what);
}

// Ends with a thread that SDL did not start, and frees what SDL kept for it, such as its last error.
struct ThreadGuard {
  ThreadGuard() = default;
  ~ThreadGuard() { SDL_TLSCleanup(); }
  ThreadGuard(const ThreadGuard&) = delete;
  ThreadGuard& operator=(const ThreadGuard&) = delete;
};

// Keeps a part of SDL running. SDL counts its users, so several may overlap.
class Subsystem {
 public:
  Subsystem(Uint32 flags, std::string_view failure) : flags_(flags) {
    Require(SDL_InitSubSystem(flags), failure);
  }
  ~Subsystem() { SDL_QuitSubSystem(flags_); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flags_;
};

}  // namespace sdl
