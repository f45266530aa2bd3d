// The SDL renderer backend of Draw. It draws onto a canvas texture (or, for an off-screen
// software renderer, onto the renderer's own surface) and keeps everything it can as
// textures: picture frames painted at first use, text blocks in a bounded cache, emoji
// glyphs, so a frame of the game is mostly texture copies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw.h"
#include "platform/sdl_fonts.h"
#include "platform/sdl_glyph_cache.h"
#include "platform/sdl_sprite_cache.h"
#include "platform/sdl_text_cache.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vm {

class SdlDraw final : public Draw {
 public:
  // Draws with `renderer` onto `canvas`, a target texture of width x height pixels, or onto
  // the renderer's default target when `canvas` is nullptr. `surface` is that default
  // target's surface when the renderer is SDL's software renderer drawing onto a surface of
  // ours (the off-screen canvas): textures copied onto it then come from the sprite cache,
  // blended straight into its pixels.
  SdlDraw(SDL_Renderer* renderer, SDL_Texture* canvas, int width, int height, SDL_Surface* surface = nullptr);
  ~SdlDraw() override;
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  // Defaults for the arguments are Draw's; call through Draw&.
  void sprite(const PictureDef& pic, int frame, double x, double y, double xscale, double yscale,
              double angle, Color tint, double alpha) override;
  void sprite_part(const PictureDef& pic, int frame, const Rect& src, double x, double y,
                   double xscale, double yscale, Color tint, double alpha) override;

  void fill_rect(const Rect& r, Color c, double alpha) override;
  void outline_rect(const Rect& r, Color c, double thickness, double alpha) override;
  void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline_only) override;
  void gradient_rect(const Rect& r, Color top, Color bottom, double alpha) override;
  void circle(double cx, double cy, double radius, Color c, double alpha, bool outline_only,
              double thickness) override;
  void ellipse(double cx, double cy, double rx, double ry, Color c, double alpha,
               bool outline_only) override;
  void line(double x1, double y1, double x2, double y2, Color c, double thickness,
            double alpha) override;
  void polygon(std::span<const Point> points, Color c, double alpha, bool outline_only) override;
  void health_bar(const Rect& r, double fraction, Color empty, Color full,
                  std::optional<Color> border, std::optional<Color> background) override;

  void text(double x, double y, std::string_view utf8, const TextStyle& style) override;
  Size text_size(std::string_view utf8, const TextStyle& style) override;
  void glyph(std::string_view emoji, double cx, double cy, double size, double angle, Color tint,
             double alpha, bool mirror) override;

  std::shared_ptr<Still> capture_still() override;
  bool draw_still(const Still* still, double alpha) override;

  long calls() const override { return m_calls; }

  // Forgets every texture, for when the renderer has lost them (a device reset): pictures
  // repaint and texts re-render at their next use, stills taken before no longer draw.
  void drop_textures();
  // The canvas was drawn on by other means than this (cleared by SDL).
  void canvas_cleared() { m_pending_fill.reset(); }
  // Writes a fill of the whole canvas that is still held back (see m_pending_fill), so that
  // the canvas's pixels are the frame's; reading the canvas does it too.
  void settle_fill();
  // The canvas target after it had to be made again.
  void set_canvas(SDL_Texture* canvas) { m_canvas = canvas; }

  // The canvas pixels as ARGB8888, row after row (tests, screenshots, stills).
  std::vector<std::uint32_t> read_canvas();

  // Whether textures drawn onto the off-screen canvas come from the sprite cache (the
  // default) or go through SDL's own copies every time (the direct path, which tests
  // compare the cached one with). Without a surface of ours there is only the direct path.
  void set_sprite_cache(bool on);
  bool sprite_cache_on() const { return m_surface && m_sprite_cache_on; }
  const SdlSpriteCache& sprite_cache() const { return m_sprites; }

 private:
  struct FrameSlot {
    SDL_Texture* texture = nullptr;
    bool tried = false;  // painted, or failed to paint: do not try again
  };

  SDL_Texture* frame_texture(const PictureDef& pic, int frame);
  SDL_Texture* paint_frame(const PictureDef& pic, int frame);
  void fill(const Rect& r, Color c, double alpha);
  // A texture copied as SDL's renderer would copy it (RenderCopyF, or RenderCopyExF when
  // `turned`), through the sprite cache onto the canvas surface when that is the target, or
  // handed to SDL.
  void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, bool turned, double angle,
            const SDL_FPoint* centre, int flip, Color tint, double alpha);
  bool composing() const;
  void fill_rows(int x1, int y1, int x2, int y2, std::uint32_t colour);
  void ring(double cx, double cy, double outer, double inner, Color c, double alpha);

  SDL_Renderer* m_renderer;
  SDL_Texture* m_canvas;
  int m_width, m_height;
  SdlFonts m_fonts;
  SdlTextCache m_text;
  SdlGlyphCache m_glyphs;
  SDL_Surface* m_surface;
  SdlSpriteCache m_sprites;
  bool m_sprite_cache_on = true;
  // An opaque fill of the whole canvas not written yet (the world's black at the start of a
  // frame): settle_fill() writes it before anything draws on or reads the canvas, but for a
  // picture that covers the canvas, which is composed over it in its flattened form.
  std::optional<std::uint32_t> m_pending_fill;
  std::unordered_map<const PictureDef*, std::vector<FrameSlot>> m_frames;
  std::set<std::pair<const PictureDef*, int>> m_painting;  // frames being painted right now
  std::shared_ptr<const int> m_life = std::make_shared<const int>(0);  // stills check it
  unsigned m_generation = 0;                                           // bumped by drop_textures()
  long m_calls = 0;
};

}  // namespace vm
