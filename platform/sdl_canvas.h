// The game canvas: 720 x 1280 pixels, drawn through SdlDraw. Either off-screen on a software
// renderer (tests, benchmarks, screenshots; no video driver needed) or letterboxed into a
// resizable window: a target texture of an accelerated renderer, or, where the window has
// only SDL's software renderer, a surface drawn as off-screen and shown through a texture.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/sdl_draw.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace vm {

class SdlCanvas final {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;

  // A software renderer on a 720 x 1280 ARGB surface; no window. nullptr if SDL fails.
  static std::unique_ptr<SdlCanvas> headless();
  // A resizable window with an accelerated renderer (the off-screen way of drawing, shown in
  // the window, when there is none); nullptr when there is no display.
  static std::unique_ptr<SdlCanvas> window(const std::string& title);

  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  Draw& draw() { return *m_draw; }
  SdlDraw& sdl_draw() { return *m_draw; }
  SDL_Renderer* renderer() const { return m_renderer; }
  SDL_Window* sdl_window() const { return m_window; }

  // Targets the canvas and clears it to black.
  void begin_frame();
  // Targets the canvas and keeps what is on it: the app's frames start this way, so that a
  // still picture taken before the drawing phase (a dialog opening on a touch) shows the
  // last frame; the world's drawing starts each frame from black itself.
  void target();
  // Window: letterboxes the canvas into the window and shows it. Off-screen: finishes the
  // queued drawing.
  void present();
  // The canvas as a 720 x 1280 PNG; false (logged) on failure.
  bool save_png(const std::filesystem::path& file);
  // A point in window coordinates (mouse, touch) on the canvas; identity off-screen. Points
  // in the bars around the canvas land outside 0..720 x 0..1280.
  Point window_to_canvas(int wx, int wy) const;
  // One canvas pixel (tests); false outside the canvas.
  bool read_pixel(int x, int y, Color& out);
  // After SDL reports that the renderer lost its textures (SDL_RENDER_TARGETS_RESET or
  // SDL_RENDER_DEVICE_RESET): makes the canvas again and lets every cache refill.
  void textures_lost();

 private:
  SdlCanvas() = default;
  bool make_canvas_texture();
  bool make_output_texture();
  // The renderer that puts the canvas in the window.
  SDL_Renderer* shown_by() const { return m_output ? m_output : m_renderer; }
  // Where the canvas lands in the renderer's output.
  void letterbox(int out_w, int out_h, double& x, double& y, double& scale) const;

  SDL_Window* m_window = nullptr;
  SDL_Surface* m_surface = nullptr;  // off-screen, and a window with a software renderer
  SDL_Renderer* m_renderer = nullptr;  // the game draws through it
  SDL_Texture* m_canvas = nullptr;  // an accelerated window only; otherwise the game draws onto m_surface
  SDL_Renderer* m_output = nullptr;  // a software window's own renderer, which shows m_surface
  SDL_Texture* m_output_texture = nullptr;  // m_surface's pixels in the window
  bool m_video = false;             // this canvas started the video subsystem
  std::unique_ptr<SdlDraw> m_draw;
};

}  // namespace vm
