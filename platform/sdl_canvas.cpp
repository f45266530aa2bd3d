// Making and showing the canvas. The window keeps the canvas in a target texture so the
// game always draws at 720 x 1280 whatever the window's size, and the still pictures and
// screenshots read the same pixels in both modes. A window whose renderer is SDL's software
// one (no accelerated renderer on the machine) draws like the off-screen canvas instead, on
// a surface of its own through the sprite cache, and shows it through a streaming texture:
// one copy of the canvas a frame in place of SDL's software scaling of every sprite.
#include "platform/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace vm {

// Builds a canvas in one of three arrangements, and the rest of the class tells them apart by
// which pointers are set. Off-screen has m_surface alone, a window with an accelerated renderer
// has m_canvas, and a window with a software renderer has m_surface plus m_output. A frame starts
// with begin_frame() or target(), is drawn through m_draw, and ends with present(). Both factories
// return nullptr on failure and leave the cleanup of a half-built canvas to the destructor.
std::unique_ptr<SdlCanvas> SdlCanvas::headless() {
  std::unique_ptr<SdlCanvas> c(new SdlCanvas);
  c->m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (c->m_surface) c->m_renderer = SDL_CreateSoftwareRenderer(c->m_surface);
  if (!c->m_renderer) {
    log::error(std::string("cannot make the off-screen canvas: ") + SDL_GetError());
    return nullptr;
  }
  c->m_draw = std::make_unique<SdlDraw>(c->m_renderer, nullptr, kWidth, kHeight, c->m_surface);
  return c;
}

std::unique_ptr<SdlCanvas> SdlCanvas::window(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::warn(std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlCanvas> c(new SdlCanvas);
  // Set as soon as the object exists, so that each early return below runs the destructor and
  // gives the video subsystem back.
  c->m_video = true;

  // Nine tenths of the usable display height, in the canvas's proportions.
  int h = 800;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = usable.h * 9 / 10;
  // A usable height of 1040 gives h = 936 and w = 936 * 720 / 1280 = 526; the fallback height of
  // 800 gives 450.
  int w = h * kWidth / kHeight;
  c->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                 h, SDL_WINDOW_RESIZABLE);
  if (!c->m_window) {
    log::warn(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  c->m_renderer =
      SDL_CreateRenderer(c->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!c->m_renderer)
    c->m_renderer =
        SDL_CreateRenderer(c->m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!c->m_renderer) {
    log::warn(std::string("cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(c->m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    // The window's renderer only shows the canvas; the game draws on a surface.
    c->m_output = c->m_renderer;
    // m_output owns the window's renderer from here on. Clearing m_renderer keeps the destructor
    // from destroying it twice, and lets the test below notice a missing surface.
    c->m_renderer = nullptr;
    c->m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (c->m_surface) c->m_renderer = SDL_CreateSoftwareRenderer(c->m_surface);
    if (!c->m_renderer || !c->make_output_texture()) {
      log::warn(std::string("cannot draw into the window: ") + SDL_GetError());
      return nullptr;
    }
    c->m_draw = std::make_unique<SdlDraw>(c->m_renderer, nullptr, kWidth, kHeight, c->m_surface);
    return c;
  }
  if (!c->make_canvas_texture()) {
    log::warn(std::string("cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  c->m_draw = std::make_unique<SdlDraw>(c->m_renderer, c->m_canvas, kWidth, kHeight);
  return c;
}

bool SdlCanvas::make_output_texture() {
  if (m_output_texture) SDL_DestroyTexture(m_output_texture);
  m_output_texture = SDL_CreateTexture(m_output, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (m_output_texture) SDL_SetTextureScaleMode(m_output_texture, SDL_ScaleModeLinear);
  return m_output_texture != nullptr;
}

// Textures go before the renderer that made them, and renderers before the surface or window they
// draw on. Any pointer may still be null when a factory gave up halfway.
SdlCanvas::~SdlCanvas() {
  m_draw.reset();  // its textures and fonts go before the renderer
  if (m_canvas) SDL_DestroyTexture(m_canvas);
  if (m_output_texture) SDL_DestroyTexture(m_output_texture);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_output) SDL_DestroyRenderer(m_output);
  if (m_surface) SDL_FreeSurface(m_surface);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlCanvas::make_canvas_texture() {
  if (m_canvas) SDL_DestroyTexture(m_canvas);
  m_canvas = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               kWidth, kHeight);
  if (m_canvas) SDL_SetTextureScaleMode(m_canvas, SDL_ScaleModeLinear);
  return m_canvas != nullptr;
}

// The accelerated window must hand its new canvas texture to m_draw, which still holds the old
// pointer. Off-screen there is no canvas texture to remake, so emptying the caches is enough.
void SdlCanvas::textures_lost() {
  m_draw->drop_textures();
  if (m_output) {
    make_output_texture();
  } else if (m_window) {
    make_canvas_texture();
    m_draw->set_canvas(m_canvas);
  }
}

// With no m_canvas the target is null, which for a surface's renderer means the surface itself.
void SdlCanvas::target() { SDL_SetRenderTarget(m_renderer, m_canvas); }

void SdlCanvas::begin_frame() {
  target();
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  // The clear went straight to the renderer, so m_draw has to be told of it.
  m_draw->canvas_cleared();
}

// The smaller of the two ratios makes the whole canvas fit, and the rest is split into equal bars.
// An output of 1080 x 1280 gives scale 1, x = 180 and y = 0.
void SdlCanvas::letterbox(int out_w, int out_h, double& x, double& y, double& scale) const {
  scale = std::min(static_cast<double>(out_w) / kWidth, static_cast<double>(out_h) / kHeight);
  // An output without a size would give scale 0, by which window_to_canvas() divides.
  if (!(scale > 0)) scale = 1;
  x = (out_w - kWidth * scale) / 2;
  y = (out_h - kHeight * scale) / 2;
}

void SdlCanvas::present() {
  if (m_surface) {
    // A fill held back by m_draw and the commands SDL has queued must both reach the surface
    // before its pixels are uploaded.
    m_draw->settle_fill();
    SDL_RenderFlush(m_renderer);
    if (!m_output) return;
    SDL_UpdateTexture(m_output_texture, nullptr, m_surface->pixels, m_surface->pitch);
  }
  SDL_Renderer* out = shown_by();
  SDL_Texture* shown = m_output ? m_output_texture : m_canvas;
  // In an accelerated window this is the renderer the game draws through, so the next frame has to
  // call target() or begin_frame() before it draws.
  SDL_SetRenderTarget(out, nullptr);
  SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(out, 0, 0, 0, 255);
  // Clearing the whole output paints the bars beside the canvas black.
  SDL_RenderClear(out);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(out, &ow, &oh);
  double x, y, scale;
  letterbox(ow, oh, x, y, scale);
  SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(kWidth * scale),
                static_cast<float>(kHeight * scale)};
  SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(out, shown, nullptr, &dst);
  SDL_RenderPresent(out);
}

// Undoes what present() does, using the same letterbox(). In a window 540 points wide with an
// output of 1080 x 1280, wx = 270 becomes px = 540, and (540 - 180) / 1 = 360 is the middle of the
// canvas.
Point SdlCanvas::window_to_canvas(int wx, int wy) const {
  if (!m_window) return {static_cast<double>(wx), static_cast<double>(wy)};
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  SDL_GetRendererOutputSize(shown_by(), &ow, &oh);
  // Window points to output pixels (they differ on high-density displays).
  double px = ww > 0 ? wx * static_cast<double>(ow) / ww : wx;
  double py = wh > 0 ? wy * static_cast<double>(oh) / wh : wy;
  double x, y, scale;
  letterbox(ow, oh, x, y, scale);
  return {(px - x) / scale, (py - y) / scale};
}

bool SdlCanvas::read_pixel(int x, int y, Color& out) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
  m_draw->settle_fill();
  SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
  // Pixels are read from the current target, so the canvas is selected for the read and the
  // caller's target put back afterwards, also when the read fails.
  SDL_SetRenderTarget(m_renderer, m_canvas);
  SDL_Rect r{x, y, 1, 1};
  Uint32 p = 0;
  bool ok = SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) == 0;
  SDL_SetRenderTarget(m_renderer, previous);
  if (!ok) return false;
  // ARGB8888 holds alpha in the top byte and blue in the lowest: 0xff102030 gives red 16, green
  // 32, blue 48 and alpha 255.
  out = {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
         static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
  return true;
}

bool SdlCanvas::save_png(const std::filesystem::path& file) {
  std::vector<std::uint32_t> pixels = m_draw->read_canvas();
  if (pixels.empty()) return false;
  for (std::uint32_t& p : pixels) p |= 0xff000000u;  // the canvas is opaque
  // The surface borrows the vector's memory instead of copying it, so pixels must outlive s.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32,
                                                      kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) log::error("cannot save " + file.string() + ": " + IMG_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace vm
