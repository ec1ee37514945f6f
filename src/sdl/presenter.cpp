#include "sdl/presenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "sdl/damage.h"

namespace sdl {
namespace {

// Each part is read and put on its own, but nothing waits for the server until all are: many small parts
// cost less than a few that show more than changed.
constexpr std::size_t kMostParts = 16;

constexpr int kRendererAccelerated = 0x8186;
constexpr unsigned kPackRowLength = 0x0D02;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;

using QueryExtensions = const char* (*)(Display*, int);
using QueryRenderer = int (*)(int, unsigned int*);
using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
using PixelStore = void (*)(unsigned, int);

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

// A window that has gone, or a server that cannot share memory with the game, refuses requests, and Xlib's
// own handler would end the program. This takes the errors of the requests that `show` makes, and leaves the
// rest to the handler before.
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

// How the frame's bytes, red first, become the window's pixels, on a processor that keeps the lowest byte
// first.
enum class Order { kAsRead, kRedAndBlueSwapped };

std::optional<Order> OrderOf(const Visual& visual) {
  if (visual.green_mask != 0xff00) return std::nullopt;
  if (visual.red_mask == 0xff0000 && visual.blue_mask == 0xff) return Order::kRedAndBlueSwapped;
  if (visual.red_mask == 0xff && visual.blue_mask == 0xff0000) return Order::kAsRead;
  return std::nullopt;
}

// The frame is read from its texture into an image that the X server shares, where it can, and each part is
// put from there: the driver then copies each pixel twice, at a fraction of what drawing it costs.
class ImagePresenter final : public Presenter {
 public:
  ImagePresenter(SDL_Renderer* renderer, Display* display, ::Window window, XWindowAttributes attributes,
                 Order order, PutPart put)
      : renderer_(renderer),
        display_(display),
        window_(window),
        attributes_(attributes),
        order_(order),
        put_(std::move(put)),
        read_(Find<ReadPixels>("glReadPixels")),
        store_(Find<PixelStore>("glPixelStorei")),
        shares_memory_(XShmQueryExtension(display) == True),
        gc_(XCreateGC(display, window, 0, nullptr)) {}

  ~ImagePresenter() override {
    LetGoOfImage();
    XFreeGC(display_, gc_);
  }

  ImagePresenter(const ImagePresenter&) = delete;
  ImagePresenter& operator=(const ImagePresenter&) = delete;

  bool Usable() const { return read_ != nullptr && store_ != nullptr; }

  bool Show(SDL_Texture* frame, std::span<const SDL_Rect> parts) override {
    int width = 0;
    int height = 0;
    if (frame == nullptr || SDL_QueryTexture(frame, nullptr, nullptr, &width, &height) < 0 ||
        !Fit(width, height)) {
      return false;
    }
    const std::vector<SDL_Rect> shown = Gathered(parts, kMostParts);
    if (!Read(frame, shown)) return false;
    return !Refused(display_, [&] {
      for (const SDL_Rect& part : shown) {
        if (put_ && put_(part)) continue;
        if (shared_) {
          XShmPutImage(display_, window_, gc_, image_, part.x, part.y, part.x, part.y, part.w, part.h, False);
        } else {
          XPutImage(display_, window_, gc_, image_, part.x, part.y, part.x, part.y, part.w, part.h);
        }
      }
    });
  }

 private:
  bool Read(SDL_Texture* frame, std::span<const SDL_Rect> parts) {
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, frame) < 0) return false;
    SDL_RenderFlush(renderer_);
    const int row = image_->bytes_per_line / 4;
    store_(kPackRowLength, row);
    auto* const pixels = reinterpret_cast<std::uint32_t*>(image_->data);
    for (const SDL_Rect& part : parts) {
      std::uint32_t* const first = pixels + part.y * row + part.x;
      // A texture that SDL draws into has its top row first.
      read_(part.x, part.y, part.w, part.h, kRgba, kUnsignedByte, first);
      for (int y = 0; y < part.h; ++y) ToWindow(std::span(first + y * row, part.w));
    }
    store_(kPackRowLength, 0);
    SDL_SetRenderTarget(renderer_, target);
    return true;
  }

  // Opaque, should the window have an alpha channel.
  void ToWindow(std::span<std::uint32_t> pixels) const {
    if (order_ == Order::kAsRead) {
      for (std::uint32_t& pixel : pixels) pixel |= 0xff000000u;
      return;
    }
    // Red, green, blue, alpha from the lowest byte up; the window holds blue lowest. Four pixels at a time,
    // as the compiler would not: one at a time, a frame changed whole took twice as long.
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const auto turned = [](auto pixel) {
      return 0xff000000u | ((pixel & 0xffu) << 16) | (pixel & 0xff00u) | ((pixel >> 16) & 0xffu);
    };
    std::size_t at = 0;
    for (; at + 4 <= pixels.size(); at += 4) {
      Four four;
      std::memcpy(&four, &pixels[at], sizeof four);
      four = turned(four);
      std::memcpy(&pixels[at], &four, sizeof four);
    }
    for (; at < pixels.size(); ++at) pixels[at] = turned(pixels[at]);
  }

  // An image as large as the frame, shared with the server where it can be.
  bool Fit(int width, int height) {
    if (image_ != nullptr && image_->width == width && image_->height == height) return true;
    LetGoOfImage();
    if (width <= 0 || height <= 0) return false;
    if (shares_memory_ && Share(width, height)) return true;
    image_ = XCreateImage(display_, attributes_.visual, attributes_.depth, ZPixmap, 0, nullptr, width, height,
                          32, 0);
    if (image_ == nullptr || image_->bits_per_pixel != 32) return LetGoOfImage(), false;
    own_pixels_.assign(static_cast<std::size_t>(image_->bytes_per_line / 4) * height, 0);
    image_->data = reinterpret_cast<char*>(own_pixels_.data());
    return true;
  }

  bool Share(int width, int height) {
    image_ = XShmCreateImage(display_, attributes_.visual, attributes_.depth, ZPixmap, nullptr, &segment_,
                             width, height);
    if (image_ == nullptr) return false;
    segment_.shmid =
        image_->bits_per_pixel == 32
            ? shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600)
            : -1;
    void* const memory =
        segment_.shmid >= 0 ? shmat(segment_.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) {
      XDestroyImage(image_);
      image_ = nullptr;
      // Where this process cannot share memory, it will not at the next size either.
      shares_memory_ = false;
      return false;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(memory);
    segment_.readOnly = False;
    // A server on another machine refuses to attach.
    if (Refused(display_, [this] { XShmAttach(display_, &segment_); })) {
      shmdt(segment_.shmaddr);
      XDestroyImage(image_);
      image_ = nullptr;
      shares_memory_ = false;
      return false;
    }
    shared_ = true;
    return true;
  }

  void LetGoOfImage() {
    if (image_ == nullptr) return;
    if (shared_) {
      XShmDetach(display_, &segment_);
      XSync(display_, False);
      shmdt(segment_.shmaddr);
    } else {
      image_->data = nullptr;
    }
    XDestroyImage(image_);
    image_ = nullptr;
    shared_ = false;
    own_pixels_.clear();
    own_pixels_.shrink_to_fit();
  }

  SDL_Renderer* renderer_;
  Display* display_;
  ::Window window_;
  XWindowAttributes attributes_;
  Order order_;
  PutPart put_;
  ReadPixels read_;
  PixelStore store_;
  bool shares_memory_;
  GC gc_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
  std::vector<std::uint32_t> own_pixels_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Renderer* renderer, PutPart put) {
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window == nullptr || SDL_GetRendererInfo(renderer, &info) < 0 ||
      std::strcmp(info.name, "opengl") != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) {
    return nullptr;
  }
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) == SDL_FALSE || system.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = system.info.x11.display;

  const auto extensions = Find<QueryExtensions>("glXQueryExtensionsString");
  const char* offered = extensions != nullptr ? extensions(display, DefaultScreen(display)) : nullptr;
  if (offered == nullptr || !Offers(offered, "GLX_MESA_query_renderer")) return nullptr;
  // The renderer's context is current once it has drawn.
  SDL_RenderFlush(renderer);
  unsigned int accelerated = 1;
  const auto query = Find<QueryRenderer>("glXQueryCurrentRendererIntegerMESA");
  if (query == nullptr || query(kRendererAccelerated, &accelerated) == 0 || accelerated != 0) return nullptr;

  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, system.info.x11.window, &attributes) == 0 ||
      attributes.visual == nullptr) {
    return nullptr;
  }
  const std::optional<Order> order = OrderOf(*attributes.visual);
  if (!order || ImageByteOrder(display) != LSBFirst || std::endian::native != std::endian::little) {
    return nullptr;
  }
  auto presenter = std::make_unique<ImagePresenter>(renderer, display, system.info.x11.window, attributes,
                                                    *order, std::move(put));
  if (!presenter->Usable()) return nullptr;
  return presenter;
}

}  // namespace sdl
