#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw_list.h"
#include "sdl/canvas.h"
#include "sdl/font.h"
#include "sdl/handles.h"
#include "sdl/picture.h"
#include "sdl/presenter.h"
#include "sdl/stencil.h"
#include "sdl/text_painter.h"
#include "sdl/texture_cache.h"
#include "sdl/viewport.h"

namespace sdl {

// Carries out draw lists in a window, letterboxed, with the best of SDL's renderers that works there.
class Renderer {
 public:
  // `put` stands in for the presenter's way of showing a part, for tests.
  Renderer(SDL_Window* window, Font& font, Presenter::PutPart put = {});

  void Draw(const engine::DrawList& list);
  TextureCache& Textures() { return textures_; }
  // Where the driver offers it, `Present` then waits for the display.
  void PreferVSync();
  // `Present` may wait for the display. A presenter of our own never does.
  bool MayWaitForDisplay() const { return vsync_ && !presenter_; }
  // False where the window did not take the frame: it had been resized since the frame began, or the
  // renderer refused part of it. The next one then paints and shows it whole.
  bool Present();
  // The window has lost its picture: the next frame paints and shows it whole.
  void Forget() { canvas_.Forget(); }
  // Every frame is painted and shown whole, from nothing kept.
  void PaintEveryFrameWhole() { canvas_.PaintEveryFrameWhole(); }
  // What has been drawn and not yet presented.
  Picture ReadPixels() const;
  int PaintedPixels() const { return canvas_.PaintedPixels(); }
  std::size_t UnderlaidShapes() const { return canvas_.UnderlaidShapes(); }

 private:
  SDL_Point OutputSize() const;

  void Execute(const engine::DrawQuad& command);
  // `shown` is the part of the picture that the quad shows, in texels.
  void DrawShown(const Quad& quad, const engine::Texture* texture, engine::Rect shown);
  void Execute(const engine::DrawText& command);
  void Execute(const engine::PushClip& command);
  void Execute(const engine::PopClip& command);
  void Execute(const engine::PushStencil& command);
  void Execute(const engine::PopStencil& command);

  RendererPtr renderer_;
  Viewport viewport_{1, 1};
  Canvas canvas_;
  std::unique_ptr<Presenter> presenter_;
  bool vsync_ = false;
  TextureCache textures_;
  TextPainter text_;
  StencilOutlines stencils_;
};

}  // namespace sdl
