#include "sdl/presenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>
#include <utility>

#include "sdl/damage.h"

namespace sdl {
namespace {

// Each part is a round trip to the X server, which costs more than showing somewhat more of the window.
constexpr std::size_t kMostParts = 4;

constexpr int kRendererAccelerated = 0x8186;

using QueryExtensions = const char* (*)(Display*, int);
using QueryRenderer = int (*)(int, unsigned int*);
using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);

bool Offers(const char* extensions, const char* name) {
  const std::size_t length = std::strlen(name);
  for (const char* at = extensions; (at = std::strstr(at, name)) != nullptr; at += length) {
    const bool starts = at == extensions || at[-1] == ' ';
    if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

template <class Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

struct Refusals {
  unsigned long first_request = 0;
  XErrorHandler earlier = nullptr;
  bool any = false;
};
Refusals* refusals = nullptr;

int NoteRefusal(Display* display, XErrorEvent* error) {
  if (refusals == nullptr) return 0;
  if (error->serial < refusals->first_request) {
    return refusals->earlier != nullptr ? refusals->earlier(display, error) : 0;
  }
  refusals->any = true;
  return 0;
}

// While a window is resized, the driver can put parts of a buffer that has the old size; the server refuses
// them, and Xlib's own handler would end the program. This takes the errors of the requests that `show`
// makes, and leaves the rest to the handler before.
template <class Requests>
bool Refused(Display* display, Requests show) {
  Refusals here{.first_request = NextRequest(display)};
  refusals = &here;
  here.earlier = XSetErrorHandler(NoteRefusal);
  show();
  XSync(display, False);
  XSetErrorHandler(here.earlier);
  refusals = nullptr;
  return here.any;
}

class GlxPresenter final : public Presenter {
 public:
  GlxPresenter(SDL_Renderer* renderer, Display* display, PutPart put)
      : renderer_(renderer), display_(display), put_(std::move(put)) {}

  bool Show(std::span<const SDL_Rect> parts) override {
    SDL_RenderFlush(renderer_);
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return !Refused(display_, [&] {
      // GLX counts rows from the bottom.
      for (const SDL_Rect& part : Gathered(parts, kMostParts)) {
        put_(part.x, height - part.y - part.h, part.w, part.h);
      }
    });
  }

  // Whatever the server refuses here, the frame after it is painted whole anyway.
  void ShowWhole() override {
    Refused(display_, [this] { SDL_RenderPresent(renderer_); });
  }

 private:
  SDL_Renderer* renderer_;
  Display* display_;
  PutPart put_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Renderer* renderer, PutPart put) {
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window == nullptr || SDL_GetRendererInfo(renderer, &info) < 0 ||
      std::strcmp(info.name, "opengl") != 0) {
    return nullptr;
  }
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = system.info.x11.display;

  const auto extensions = Find<QueryExtensions>("glXQueryExtensionsString");
  const char* offered = extensions != nullptr ? extensions(display, DefaultScreen(display)) : nullptr;
  if (offered == nullptr || !Offers(offered, "GLX_MESA_copy_sub_buffer") ||
      !Offers(offered, "GLX_MESA_query_renderer")) {
    return nullptr;
  }
  // The renderer's context is current once it has drawn.
  SDL_RenderFlush(renderer);
  unsigned int accelerated = 1;
  const auto query = Find<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
  if (query == nullptr || query(kRendererAccelerated, &accelerated) == 0 || accelerated != 0) return nullptr;
  const auto copy = Find<CopySubBuffer>("glXCopySubBufferMESA");
  if (copy == nullptr) return nullptr;
  if (!put) {
    put = [display, window = system.info.x11.window, copy](int x, int y, int width, int height) {
      copy(display, window, x, y, width, height);
    };
  }
  return std::make_unique<GlxPresenter>(renderer, display, std::move(put));
}

}  // namespace sdl
