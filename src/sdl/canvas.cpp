#include "sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace sdl {

using engine::Vec2;

namespace {

constexpr float kMaskFeather = 1.25f;
constexpr unsigned kTexture2d = 0x0DE1;
constexpr unsigned kTextureBinding2d = 0x8069;
// With more of the window changed, showing the copy costs more than it saves.
constexpr double kLargestPatchedShare = 0.75;
constexpr double kLeastShareToGrow = 1.0 / 16;

std::uint64_t FingerprintOf(std::span<const std::uint64_t> fingerprints) {
  std::uint64_t whole = 0;
  for (const std::uint64_t fingerprint : fingerprints) whole = Mix(whole, fingerprint);
  return whole;
}

int AreaOf(std::span<const SDL_Rect> rects) {
  int area = 0;
  for (const SDL_Rect& rect : rects) area += rect.w * rect.h;
  return area;
}

SDL_Rect Intersection(SDL_Rect a, SDL_Rect b) {
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool IsOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// The software renderer cuts off the fractions of a rectangle's place and of its size separately, which opens
// seams between neighbours, and it lands one texel short wherever a division was rounded down.
void AlignToPixels(Quad& quad) {
  constexpr float kNudge = 1e-6f;
  for (Vec2& corner : quad.corners) corner = {std::round(corner.x), std::round(corner.y)};
  quad.uv.x += kNudge;
  quad.uv.y += kNudge;
}

// Without shaders, making a texture turns OpenGL's texturing off behind SDL's back, and pictures come out
// white until something untextured has been drawn.
void DrawUntexturedNothing(SDL_Renderer* renderer) {
  constexpr SDL_Rect kPixel{0, 0, 1, 1};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderFillRect(renderer, &kPixel);
}

std::array<Vertex, 4> Vertices(const Quad& quad) {
  // SDL refuses a whole batch for one coordinate outside the texture.
  const auto inside = [](float share) { return std::clamp(share, 0.f, 1.f); };
  const float left = inside(quad.uv.x);
  const float right = inside(quad.uv.x + quad.uv.width);
  const float top = inside(quad.uv.y);
  const float bottom = inside(quad.uv.y + quad.uv.height);
  std::array<Vertex, 4> vertices{{{quad.corners[0], {left, bottom}},
                                  {quad.corners[1], {right, bottom}},
                                  {quad.corners[2], {right, top}},
                                  {quad.corners[3], {left, top}}}};
  // The software renderer filters a rectangle only when it is split from its top left corner.
  const auto from_top_left = [](const Vertex& vertex) { return vertex.position.x + vertex.position.y; };
  std::ranges::rotate(vertices, std::ranges::min_element(vertices, {}, from_top_left));
  return vertices;
}

// OpenGL's name for a texture that SDL made with it.
unsigned NameOf(SDL_Texture* texture) {
  using GetInteger = void (*)(unsigned, int*);
  static const auto get = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
  int name = 0;
  if (get != nullptr && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
    get(kTextureBinding2d, &name);
    SDL_GL_UnbindTexture(texture);
  }
  return static_cast<unsigned>(name);
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), is_software_(sdl::IsSoftware(renderer)) {
  if (IsOpenGl(renderer)) {
    mesh_.ShadeThrough(reinterpret_cast<Mesh::ShadeModel>(SDL_GL_GetProcAddress("glShadeModel")));
    attach_ = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    // The driver hands out an entry for any name, so only what it offers is taken.
    if (SDL_GL_ExtensionSupported("GL_ARB_copy_image") == SDL_TRUE) {
      copy_image_ = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    }
  }
}

void Canvas::Begin(SDL_Rect area) {
  SDL_Rect window{};
  SDL_GetRendererOutputSize(renderer_, &window.w, &window.h);
  if (!SDL_RectEquals(&window, &window_)) {
    LetGo(copy_);
    LetGo(underlay_);
    underlay_shapes_ = 0;
  }
  window_ = window;
  refused_ = false;
  clips_.assign(1, Intersection(window_, area));
  masks_.clear();
  mesh_.Clear();
}

void Canvas::Draw(Quad quad) {
  if (is_software_) AlignToPixels(quad);
  const Mesh::Material material{quad.texture, quad.blend, clips_.back(), quad.covers};
  if (masks_.empty()) {
    mesh_.Add(material, Vertices(quad), quad.color, quad.hides);
  } else {
    AddMasked(material, Vertices(quad), quad.color);
  }
}

void Canvas::Draw(const Quad& quad, const Polygon& shape) {
  const Mesh::Material material{quad.texture, quad.blend, clips_.back(), false};
  if (masks_.empty()) {
    mesh_.Add(material, shape, quad.color);
  } else {
    AddMasked(material, shape, quad.color);
  }
}

void Canvas::End() {
  Paint();
  if (!refused_) return;
  // What the window shows, the copy and the picture underneath may each lack what was refused.
  Forget();
  underlay_shapes_ = 0;
}

void Canvas::Paint() {
  // The software renderer shifts a stretched picture when it clips it, so patches would show their seams.
  if (is_software_) return PaintWindow();
  if (whole_) {
    changes_.assign(1, window_);
    return in_place_ ? PaintInPlace() : PaintWindow();
  }

  damage_.BeginFrame({window_.w, window_.h});
  mesh_.Report(damage_);
  changes_ = damage_.Changes();
  if (AreaOf(changes_) > kLargestPatchedShare * window_.w * window_.h) changes_.assign(1, window_);
  FollowUnderlay();
  if (in_place_) return PaintInPlace();
  if (changes_.size() == 1 && SDL_RectEquals(changes_.data(), &window_)) return PaintWindow();
  if (!PrepareCopy()) return PaintWindow();
  PaintThroughCopy(copy_is_current_ ? changes_ : std::vector{window_});
}

void Canvas::Forget() {
  damage_.Forget();
  copy_is_current_ = false;
}

void Canvas::PushClip(SDL_Rect rect) { clips_.push_back(Intersection(clips_.back(), rect)); }

void Canvas::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void Canvas::PushMask(const Outline& outline) {
  masks_.emplace_back(outline, is_software_ ? 0 : kMaskFeather);
}

void Canvas::PopMask() {
  if (!masks_.empty()) masks_.pop_back();
}

void Canvas::AddMasked(const Mesh::Material& material, std::span<const Vertex> polygon, engine::Color color) {
  std::vector<Polygon> pieces{Polygon(polygon.begin(), polygon.end())};
  for (const Mask& mask : masks_) {
    std::vector<Polygon> showing;
    for (const Polygon& piece : pieces) mask.Cut(piece, showing);
    pieces = std::move(showing);
  }
  for (const Polygon& piece : pieces) mesh_.Add(material, piece, color);
}

bool Canvas::PrepareCopy() {
  if (copy_) return true;
  copy_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, window_.w, window_.h));
  copy_is_current_ = false;
  return copy_ != nullptr;
}

// SDL's OpenGL renderer keeps a framebuffer for each size of texture that it draws into, for as long as it
// lives, and each framebuffer holds on to the last texture drawn through it, memory and all: a few MiB for
// each size that the window has had. So the texture is taken off its framebuffer first.
void Canvas::LetGo(TexturePtr& target) {
  constexpr unsigned kFramebuffer = 0x8D40;
  constexpr unsigned kColourAttachment = 0x8CE0;
  if (target && attach_ != nullptr && SDL_SetRenderTarget(renderer_, target.get()) == 0) {
    attach_(kFramebuffer, kColourAttachment, kTexture2d, 0, 0);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  target.reset();
}

void Canvas::Check(int status) {
  if (status == 0 || refused_) return;
  refused_ = true;
  if (std::exchange(refusal_logged_, true)) return;
  engine::log::Warning("the renderer refused part of a frame, which is painted whole again: {}",
                       SDL_GetError());
}

void Canvas::PaintWindow() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  Check(SDL_RenderClear(renderer_));
  DrawUntexturedNothing(renderer_);
  Check(mesh_.Paint(renderer_, window_));
  copy_is_current_ = false;
  painted_pixels_ = window_.w * window_.h;
}

void Canvas::PaintInPlace() {
  if (!PrepareCopy() || SDL_SetRenderTarget(renderer_, copy_.get()) < 0) return Check(false);
  if (!copy_is_current_) changes_.assign(1, window_);
  PaintChanges(changes_);
  SDL_SetRenderTarget(renderer_, nullptr);
  copy_is_current_ = true;
  painted_pixels_ = AreaOf(changes_);
}

void Canvas::FollowUnderlay() {
  const std::vector<std::uint64_t>& fingerprints = mesh_.Fingerprints();
  const auto [kept, _] = std::ranges::mismatch(fingerprints, earlier_fingerprints_);
  // How many first polygons have stood still through the last frames.
  std::shift_right(recently_kept_.begin(), recently_kept_.end(), 1);
  recently_kept_.front() = static_cast<std::size_t>(kept - fingerprints.begin());
  const std::size_t kept_shapes = std::ranges::min(recently_kept_);
  earlier_fingerprints_ = fingerprints;

  if (underlay_shapes_ > 0 &&
      (underlay_shapes_ > fingerprints.size() ||
       FingerprintOf(std::span(fingerprints).first(underlay_shapes_)) != underlay_fingerprint_)) {
    underlay_shapes_ = 0;
  }
  // While nothing changes, there is nothing to paint on it. Once more of what lies under the first polygon
  // that moves has stood still, as after a quake, the picture grows to hold it. Growing costs a frame painted
  // whole, so a picture that still agrees grows only under changes large enough to pay for it, and no sooner
  // than the frames it took to agree on: a screen that settles in many steps, as after typing, would
  // otherwise be painted whole at each.
  frames_since_underlay_ = std::min(frames_since_underlay_ + 1, kFramesBeforeUnderlay);
  if (kept_shapes <= underlay_shapes_ || kept_shapes == fingerprints.size()) return;
  if (underlay_shapes_ > 0 && (frames_since_underlay_ < kFramesBeforeUnderlay ||
                               AreaOf(changes_) < kLeastShareToGrow * window_.w * window_.h)) {
    return;
  }
  if (!underlay_) {
    underlay_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, window_.w, window_.h));
    if (!underlay_) return;
    SDL_SetTextureBlendMode(underlay_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, underlay_.get()) < 0) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  Check(SDL_RenderClear(renderer_));
  DrawUntexturedNothing(renderer_);
  Check(mesh_.PaintBefore(renderer_, window_, kept_shapes));
  // Drawing on while the driver's threads still paint it left the driver holding some 20 MiB more, pictures
  // long let go among them, from then on: in one visit of every screen out of three. The picture is made
  // seldom, so the wait costs next to nothing.
  SDL_RenderFlush(renderer_);
  if (finish_ != nullptr) finish_();
  SDL_SetRenderTarget(renderer_, target);
  underlay_shapes_ = kept_shapes;
  frames_since_underlay_ = 0;
  underlay_fingerprint_ = FingerprintOf(std::span(fingerprints).first(kept_shapes));
}

// Between textures the driver copies without drawing, at a small part of the cost.
bool Canvas::CopyUnderlay(std::span<const SDL_Rect> changes) {
  if (copy_image_ == nullptr || !copy_ || SDL_GetRenderTarget(renderer_) != copy_.get()) return false;
  const unsigned from = NameOf(underlay_.get());
  const unsigned to = NameOf(copy_.get());
  if (from == 0 || to == 0) return false;
  SDL_RenderFlush(renderer_);
  for (const SDL_Rect& change : changes) {
    copy_image_(from, kTexture2d, 0, change.x, change.y, 0, to, kTexture2d, 0, change.x, change.y, 0,
                change.w, change.h, 1);
  }
  return true;
}

// In one call, as the driver's cost for each call is that of many pixels.
void Canvas::DrawUnderlay(std::span<const SDL_Rect> changes) {
  std::vector<SDL_Vertex> corners;
  std::vector<int> triangles;
  const auto width = static_cast<float>(window_.w);
  const auto height = static_cast<float>(window_.h);
  for (const SDL_Rect& change : changes) {
    const auto first = static_cast<int>(corners.size());
    for (const auto& [x, y] : {std::pair{change.x, change.y},
                               {change.x + change.w, change.y},
                               {change.x + change.w, change.y + change.h},
                               {change.x, change.y + change.h}}) {
      const auto at = SDL_FPoint{static_cast<float>(x), static_cast<float>(y)};
      corners.push_back({at, {255, 255, 255, SDL_ALPHA_OPAQUE}, {at.x / width, at.y / height}});
    }
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  if (corners.empty()) return;
  Check(SDL_RenderGeometry(renderer_, underlay_.get(), corners.data(), static_cast<int>(corners.size()),
                           triangles.data(), static_cast<int>(triangles.size())));
}

void Canvas::PaintChanges(std::span<const SDL_Rect> changes) {
  // Where an opaque polygon hides a whole change, as the shaking ground does, neither the black, the picture
  // underneath nor what was drawn before it there can show.
  std::vector<std::size_t> firsts;
  std::vector<SDL_Rect> uncovered;
  for (const SDL_Rect& change : changes) {
    const std::optional<std::size_t> hider = mesh_.LastHiding(change, underlay_shapes_);
    firsts.push_back(hider.value_or(underlay_shapes_));
    if (!hider) uncovered.push_back(change);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Before anything is drawn into the frame, which the driver would otherwise finish first.
  const bool copied = underlay_shapes_ > 0 && CopyUnderlay(uncovered);
  DrawUntexturedNothing(renderer_);
  if (underlay_shapes_ > 0) {
    if (!copied) {
      DrawUnderlay(uncovered);
      DrawUntexturedNothing(renderer_);
    }
  } else if (!uncovered.empty()) {
    // Opaque, and unblended as every opaque fill is.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    Check(SDL_RenderFillRects(renderer_, uncovered.data(), static_cast<int>(uncovered.size())));
  }
  for (std::size_t i = 0; i < changes.size(); ++i) Check(mesh_.Paint(renderer_, changes[i], firsts[i]));
}

void Canvas::PaintThroughCopy(std::span<const SDL_Rect> changes) {
  if (SDL_SetRenderTarget(renderer_, copy_.get()) < 0) return PaintWindow();
  PaintChanges(changes);
  SDL_SetRenderTarget(renderer_, nullptr);

  SDL_RenderSetClipRect(renderer_, nullptr);
  Check(SDL_RenderCopy(renderer_, copy_.get(), nullptr, nullptr));
  copy_is_current_ = true;
  painted_pixels_ = AreaOf(changes);
}

}  // namespace sdl
