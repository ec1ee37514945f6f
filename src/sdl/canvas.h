#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "sdl/damage.h"
#include "sdl/handles.h"
#include "sdl/mesh.h"
#include "sdl/polygon.h"
#include "sdl/stencil.h"

namespace sdl {

struct Quad {
  SDL_Texture* texture = nullptr;       // null fills with the colour
  engine::Rect uv;                      // in shares of the texture, from its top left
  std::array<engine::Vec2, 4> corners;  // in pixels: the picture's bottom left, and on anticlockwise
  engine::Color color;
  engine::Blend blend = engine::Blend::kNormal;
  // In pixels, the corners of a part of it through which nothing drawn before shows, if it has one.
  std::optional<std::array<engine::Vec2, 4>> hides;
  // All of it is opaque, the texels that filtering reaches included.
  bool covers = false;
};

// Draws quads through clips and masks. While most of the picture stands still, it keeps a copy of the frame
// and paints only what has changed: without a graphics card, every pixel of every layer costs processor time.
class Canvas {
 public:
  explicit Canvas(SDL_Renderer* renderer);

  // The frame is black outside `area`, and wherever nothing is drawn.
  void Begin(SDL_Rect area);
  // SDL's own drawing on the processor, which paints every frame whole.
  bool IsSoftware() const { return is_software_; }
  void Draw(Quad quad);
  // Only the part of the quad inside `shape`, a convex polygon whose corners carry their places in the
  // picture. What the quad hides is not taken from it.
  void Draw(const Quad& quad, const Polygon& shape);
  // Where the renderer refuses a call, the frame may be left damaged. The first refusal is logged with its
  // cause, and the next frame is painted whole.
  void End();
  // The renderer refused part of the last frame.
  bool WasRefused() const { return refused_; }
  // How much of the last frame had to be painted.
  int PaintedPixels() const { return painted_pixels_; }
  // How many of the last frame's first polygons came ready-made from the kept picture underneath.
  std::size_t UnderlaidShapes() const { return underlay_shapes_; }
  // Where the last frame differs from the one before, in the window's pixels.
  std::span<const SDL_Rect> Changes() const { return changes_; }
  // From now on, only the changes are painted, into a frame kept apart from the window: for a presenter that
  // shows them alone from there and leaves the rest of the window as it was.
  void PaintChangesInPlace() { in_place_ = true; }
  // That frame, once painted.
  SDL_Texture* Frame() const { return in_place_ ? copy_.get() : nullptr; }
  // From now on, every frame is painted and shown whole, from nothing kept: what the others must look like.
  void PaintEveryFrameWhole() { whole_ = true; }
  // The window has lost its picture, so the next frame paints it whole.
  void Forget();

  void PushClip(SDL_Rect rect);
  void PopClip();
  void PushMask(const Outline& outline);
  void PopMask();

 private:
  void AddMasked(const Mesh::Material& material, std::span<const Vertex> polygon, engine::Color color);
  void Paint();
  // Returns whether there is a copy to paint on.
  bool PrepareCopy();
  void PaintWindow();
  void PaintThroughCopy(std::span<const SDL_Rect> changes);
  void PaintInPlace();
  // Keeps, or makes once the frames have agreed on it for a while, a picture of the polygons that stay the
  // same from one frame to the next, from the first one on. A change is then painted from the first that
  // moves.
  void FollowUnderlay();
  void PaintChanges(std::span<const SDL_Rect> changes);
  // Where the frame is a texture and the driver can copy between them. False where it cannot.
  bool CopyUnderlay(std::span<const SDL_Rect> changes);
  void DrawUnderlay(std::span<const SDL_Rect> changes);
  // Notes a call that SDL refused, when `status` says so.
  void Check(int status);
  void Check(bool taken) { Check(taken ? 0 : -1); }
  // Destroys a texture that has been drawn into.
  void LetGo(TexturePtr& target);

  // As OpenGL's glFramebufferTexture2D, where SDL draws with OpenGL.
  using AttachTexture = void (*)(unsigned target, unsigned attachment, unsigned texture_target,
                                 unsigned texture, int level);
  // As OpenGL's glCopyImageSubData.
  using CopyImage = void (*)(unsigned from, unsigned from_target, int from_level, int from_x, int from_y,
                             int from_z, unsigned to, unsigned to_target, int to_level, int to_x, int to_y,
                             int to_z, int width, int height, int depth);

  SDL_Renderer* renderer_;
  bool is_software_;
  AttachTexture attach_ = nullptr;
  CopyImage copy_image_ = nullptr;
  // As OpenGL's glFinish.
  void (*finish_)() = nullptr;
  SDL_Rect window_{};
  std::vector<SDL_Rect> clips_;
  std::vector<Mask> masks_;
  Mesh mesh_;

  Damage damage_;
  TexturePtr copy_;
  bool copy_is_current_ = false;
  bool in_place_ = false;
  bool whole_ = false;
  std::vector<SDL_Rect> changes_;
  int painted_pixels_ = 0;
  bool refused_ = false;
  bool refusal_logged_ = false;

  TexturePtr underlay_;
  std::size_t underlay_shapes_ = 0;
  std::uint64_t underlay_fingerprint_ = 0;
  std::vector<std::uint64_t> earlier_fingerprints_;
  // Making the picture underneath costs a frame painted whole, so the frames must agree on it for this long.
  static constexpr int kFramesBeforeUnderlay = 10;
  // For each of the last frames, newest first, how many first polygons it had in common with the one before.
  std::array<std::size_t, kFramesBeforeUnderlay> recently_kept_{};
  int frames_since_underlay_ = kFramesBeforeUnderlay;
};

}  // namespace sdl
