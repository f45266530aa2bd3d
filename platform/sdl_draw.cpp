// SDL renderer drawing. Shapes go through SDL2_gfx (which takes 16-bit integer
// coordinates) or SDL_RenderGeometry; pictures, texts and glyphs are cached textures.
//
// Painted pictures: a frame is painted into a cleared target texture the first time it is
// drawn. Blending onto a transparent target leaves premultiplied colours, which would draw
// translucent parts too dark, so the frame is read back once, turned into straight alpha
// and kept as a static texture. Painting may happen in the middle of a frame and may draw
// other pictures; the render target is saved and restored around each painting.
#include "platform/sdl_draw.h"

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/picture_book.h"
#include "platform/sdl_surface_ops.h"

namespace vm {
namespace {

// Draws pictures, shapes, text, glyphs and stills by one of two routes. When composing() holds,
// textured copies, opaque fills and stills are written straight into the surface's memory;
// everything else goes through SDL's command queue. The two share the same pixels, so the queue is
// flushed before each direct write. An opaque fill of the whole canvas is held in m_pending_fill,
// and settle_fill() has to write it before anything else draws on or reads the canvas. Cached
// textures live until drop_textures(), which also makes older stills unusable.
Uint8 alpha8(Color c, double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  // The colour's own alpha and the extra one multiply: c.a = 200 with alpha 0.5 gives 100. Values
  // above 1 count as 1.
  return static_cast<Uint8>(std::lround(c.a * std::min(alpha, 1.0)));
}

// Clamps rather than wraps, so a shape far off the canvas stays on its own side: 40000 becomes
// 32767. NaN and infinities become 0, since rounding them has no defined result.
Sint16 s16(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<Sint16>(std::clamp(std::lround(v), -32768L, 32767L));
}

SDL_Color vertex_colour(Color c, double alpha) { return {c.r, c.g, c.b, alpha8(c, alpha)}; }

// SDL keeps these on the texture, so they are set again before each copy; otherwise the last
// user's tint would carry over.
void set_mods(SDL_Texture* t, Color tint, double alpha) {
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, alpha8(tint, alpha));
}

SDL_Texture* static_texture(SDL_Renderer* r, const std::uint32_t* pixels, int w, int h,
                            SDL_BlendMode mode) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  // The pitch is in bytes: four for each ARGB pixel, with no padding between rows.
  SDL_UpdateTexture(t, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(t, mode);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Restores the render target it found, however the painting ends.
class TargetScope final {
 public:
  // The previous target is read in the initialiser list, before the body replaces it.
  TargetScope(SDL_Renderer* r, SDL_Texture* target) : m_r(r), m_previous(SDL_GetRenderTarget(r)) {
    m_ok = SDL_SetRenderTarget(r, target) == 0;
  }
  ~TargetScope() { SDL_SetRenderTarget(m_r, m_previous); }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;
  bool ok() const { return m_ok; }

 private:
  SDL_Renderer* m_r;
  SDL_Texture* m_previous;
  bool m_ok = false;
};

// A captured canvas. It may outlive the SdlDraw that made it, so it holds a weak reference to that
// object's life token, and the generation in which its texture was made.
class SdlStill final : public Still {
 public:
  SdlStill(SDL_Texture* t, std::weak_ptr<const int> owner, unsigned generation, Bitmap pixels)
      : texture(t), owner(std::move(owner)), generation(generation), pixels(std::move(pixels)) {}
  ~SdlStill() override {
    // Once the drawing side is gone the renderer has freed (or is about to free) it.
    if (!owner.expired()) SDL_DestroyTexture(texture);
  }
  SdlStill(const SdlStill&) = delete;
  SdlStill& operator=(const SdlStill&) = delete;

  SDL_Texture* texture;
  std::weak_ptr<const int> owner;
  unsigned generation;
  Bitmap pixels;  // for the off-screen canvas, which blends it itself
};

}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, SDL_Texture* canvas, int width, int height, SDL_Surface* surface)
    : m_renderer(renderer),
      m_canvas(canvas),
      m_width(width),
      m_height(height),
      m_text(renderer, m_fonts),
      m_glyphs(renderer, m_fonts),
      m_surface(canvas ? nullptr : surface),
      m_sprites(renderer) {
  // Cached sprite images are keyed by texture pointer. A later texture could be given the address
  // of a dropped one and would then be drawn with the old image, so the images go when the text
  // cache drops a texture.
  m_text.on_drop([this](SDL_Texture* t) { m_sprites.forget(t); });
}

SdlDraw::~SdlDraw() { drop_textures(); }

void SdlDraw::drop_textures() {
  for (auto& [pic, slots] : m_frames)
    for (FrameSlot& s : slots)
      if (s.texture) SDL_DestroyTexture(s.texture);
  m_frames.clear();
  // Writes out a held-back fill so that it is not lost; the renderer must therefore still exist,
  // in the destructor as well.
  settle_fill();
  m_sprites.clear();
  m_text.clear();
  m_glyphs.clear();
  // draw_still() compares this number, so stills captured before the drop are refused from now on.
  ++m_generation;
}

void SdlDraw::set_sprite_cache(bool on) {
  m_sprite_cache_on = on;
  if (!on) m_sprites.clear();
}

// ---- copies of textures ----

bool SdlDraw::composing() const {
  // A render target other than null means a picture is being painted into its own texture, and
  // writing to the surface then would put the pixels in the wrong place.
  return m_surface && m_sprite_cache_on && SDL_GetRenderTarget(m_renderer) == nullptr;
}

// The one way textures reach the canvas for pictures, text and glyphs. Through SDL it is a plain
// render copy; when composing, it fetches an image already scaled and turned from m_sprites and
// blends it into the surface.
void SdlDraw::copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, bool turned, double angle,
                   const SDL_FPoint* centre, int flip, Color tint, double alpha) {
  if (!composing()) {
    // The held-back fill lies beneath this copy, so it has to be written first.
    settle_fill();
    set_mods(t, tint, alpha);
    if (turned)
      SDL_RenderCopyExF(m_renderer, t, src, &dst, angle, centre, static_cast<SDL_RendererFlip>(flip));
    else
      SDL_RenderCopyF(m_renderer, t, src, &dst);
    return;
  }
  const Uint8 a = alpha8(tint, alpha);
  // The negated comparisons also reject NaN, and the limits keep the conversions to int below in
  // range.
  if (a == 0 || !std::isfinite(dst.x) || !std::isfinite(dst.y) || !(dst.w >= 1) || !(dst.h >= 1) ||
      dst.w > 32767 || dst.h > 32767 || std::abs(dst.x) > 1e6f || std::abs(dst.y) > 1e6f)
    return;
  // Whole pixels, as SDL's software renderer truncates the destination.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  SpriteKey key;
  key.texture = t;
  if (src) {
    key.src_x = src->x;
    key.src_y = src->y;
    key.src_w = src->w;
    key.src_h = src->h;
  }
  // The key takes whole sizes, so widths of 63.2 and 63.9 share one image of 63.
  key.w = static_cast<int>(dst.w);
  key.h = static_cast<int>(dst.h);
  // Nothing of it on the canvas: no image is made for it.
  double reach_x = key.w, reach_y = key.h, from_x = 0, from_y = 0;
  if (turned) {
    key.turned = true;
    key.flip = flip;
    // A whole turn more or less is the same turn (a ring that keeps turning comes back to
    // the same images).
    key.angle = std::fmod(angle, 360.0);
    if (key.angle < 0) key.angle += 360;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which would be a second
    // key for angle 0.
    if (key.angle >= 360) key.angle = 0;
    // Without a given centre the turn is about the middle of the destination, as in SDL.
    key.centre_x = centre ? centre->x : dst.w / 2;
    key.centre_y = centre ? centre->y : dst.h / 2;
    // The distance from the centre to the farthest corner bounds the picture at any angle, with 2
    // pixels to spare. A 30 x 40 picture turned about its middle reaches 25 + 2 = 27, so the box
    // tested runs from -12 to 42 across.
    double reach = std::hypot(std::max(std::abs(key.centre_x), std::abs(key.w - key.centre_x)),
                              std::max(std::abs(key.centre_y), std::abs(key.h - key.centre_y))) + 2;
    from_x = key.centre_x - reach;
    from_y = key.centre_y - reach;
    reach_x = reach_y = 2 * reach;
  }
  if (x + from_x >= m_width || y + from_y >= m_height || x + from_x + reach_x <= 0 || y + from_y + reach_y <= 0)
    return;
  const SpriteImage* image = m_sprites.get(key);
  if (!image) return;
  SDL_RenderFlush(m_renderer);  // what SDL still holds goes first
  auto* pixels = static_cast<std::uint32_t*>(m_surface->pixels);
  // The surface's pitch is in bytes, while compose() is given it in pixels.
  const int pitch = m_surface->pitch / 4;
  // The bitwise and of four bytes is 255 just when all four are 255, that is, with no tint and no
  // fading.
  const bool plain = (tint.r & tint.g & tint.b & a) == 255;
  const std::optional<std::uint32_t> filled = m_pending_fill;
  if (const Bitmap* flat = plain && filled && x == 0 && y == 0 ? image->flattened_over(*filled, m_surface->w, m_surface->h)
                                                                : nullptr) {
    // The picture covers the canvas: the fill it lies on is in its flattened form, and never
    // needs writing.
    m_pending_fill.reset();
    // The flush above has already run, so nothing queued before the fill can land on top of this
    // picture.
    flat->compose(pixels, m_surface->w, m_surface->h, pitch, 0, 0);
    return;
  }
  settle_fill();
  // A tinted or faded image is taken ready-made if modulated() has one; on null, compose() applies
  // the tint and alpha itself. An untinted image goes the second way with all four factors at 255.
  if (const Bitmap* m = plain ? nullptr : image->modulated(tint.r, tint.g, tint.b, a))
    m->compose(pixels, m_surface->w, m_surface->h, pitch, x + image->dx, y + image->dy);
  else
    image->bitmap.compose(pixels, m_surface->w, m_surface->h, pitch, x + image->dx, y + image->dy, tint.r, tint.g,
                          tint.b, a);
}

// ---- pictures ----

SDL_Texture* SdlDraw::frame_texture(const PictureDef& pic, int frame) {
  int n = std::max(pic.frames, 1);
  // Wraps frames in both directions: with 4 frames, 5 becomes 1 and -1 becomes 3.
  frame = ((frame % n) + n) % n;
  // Frames are found by the address of the PictureDef, so a definition has to stay where it is
  // while its frames are cached.
  std::vector<FrameSlot>& slots = m_frames[&pic];
  if (slots.size() != static_cast<std::size_t>(n)) slots.resize(static_cast<std::size_t>(n));
  FrameSlot& slot = slots[static_cast<std::size_t>(frame)];
  // A frame that failed is remembered too: it returns null from then on, without another attempt
  // or log line, until drop_textures() empties the slots.
  if (slot.tried) return slot.texture;
  // The slot is not marked as tried until painting ends, so without this set a picture that draws
  // itself would recurse without end.
  if (m_painting.count({&pic, frame})) {
    log::error("picture \"" + pic.name + "\" draws itself while being painted");
    return nullptr;
  }
  SDL_Texture* t = paint_frame(pic, frame);
  // Looked up again: the painter ran arbitrary drawing in between.
  FrameSlot& done = m_frames[&pic][static_cast<std::size_t>(frame)];
  done.texture = t;
  done.tried = true;
  return t;
}

SDL_Texture* SdlDraw::paint_frame(const PictureDef& pic, int frame) {
  int w = pic.width, h = pic.height;
  if (w <= 0 || h <= 0) {
    log::error("picture \"" + pic.name + "\" has no size");
    return nullptr;
  }
  SDL_Texture* target =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    log::error("cannot paint picture \"" + pic.name + "\": " + SDL_GetError());
    return nullptr;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  bool read = false;
  {
    // The inner block ends the scope before the target texture is destroyed, so the renderer is
    // already back on its previous target by then.
    TargetScope scope(m_renderer, target);
    if (scope.ok()) {
      SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
      SDL_RenderClear(m_renderer);
      m_painting.insert({&pic, frame});
      // A destructor removes the mark, so it also goes if the painter throws.
      struct Unmark {
        std::set<std::pair<const PictureDef*, int>>& set;
        std::pair<const PictureDef*, int> key;
        ~Unmark() { set.erase(key); }
      } unmark{m_painting, {&pic, frame}};
      if (pic.paint) pic.paint(*this, frame);
      // Has to happen inside the scope, because SDL reads from the current render target.
      read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                  w * 4) == 0;
    }
  }
  SDL_DestroyTexture(target);
  if (!read) {
    log::error("cannot paint picture \"" + pic.name + "\": " + SDL_GetError());
    return nullptr;
  }
  // Undoes the multiplication by alpha, as the static texture is drawn with ordinary blending,
  // which multiplies by alpha again.
  unpremultiply(pixels.data(), static_cast<int>(pixels.size()));
  return static_texture(m_renderer, pixels.data(), w, h, SDL_BLENDMODE_BLEND);
}

void SdlDraw::sprite(const PictureDef& pic, int frame, double x, double y, double xscale,
                     double yscale, double angle, Color tint, double alpha) {
  ++m_calls;
  // Leaving before frame_texture() means that an invisible sprite does not cause its frame to be
  // painted.
  if (xscale == 0 || yscale == 0 || alpha8(tint, alpha) == 0) return;
  SDL_Texture* t = frame_texture(pic, frame);
  if (!t) return;
  // The frame is laid out around its origin, so a mirror flips it about the origin.
  double left = xscale > 0 ? x - xscale * pic.origin_x : x + xscale * (pic.width - pic.origin_x);
  // A picture 100 high with origin_y 30, drawn at y = 200 with yscale -1, gets top = 200 - 70 =
  // 130. Flipped, its origin lies 30 above the bottom edge at 230, which is 200 again.
  double top = yscale > 0 ? y - yscale * pic.origin_y : y + yscale * (pic.height - pic.origin_y);
  SDL_FRect dst{static_cast<float>(left), static_cast<float>(top),
                static_cast<float>(std::abs(xscale) * pic.width),
                static_cast<float>(std::abs(yscale) * pic.height)};
  int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  // SDL wants the pivot relative to the destination's top left; this keeps the turn about (x, y)
  // even when the picture is scaled or mirrored.
  SDL_FPoint centre{static_cast<float>(x - left), static_cast<float>(y - top)};
  // SDL turns clockwise for positive angles, so the negation makes positive angles here
  // anticlockwise. A mirror alone also needs the turned route, since a plain copy cannot flip.
  copy(t, nullptr, dst, angle != 0 || flip != 0, -angle, &centre, flip, tint, alpha);
}

void SdlDraw::sprite_part(const PictureDef& pic, int frame, const Rect& src, double x, double y,
                          double xscale, double yscale, Color tint, double alpha) {
  ++m_calls;
  if (xscale == 0 || yscale == 0 || alpha8(tint, alpha) == 0) return;
  // Whole pixels of the frame; a part reaching outside the frame is cut to it.
  int sx1 = std::clamp(static_cast<int>(std::lround(src.x1)), 0, pic.width);
  int sy1 = std::clamp(static_cast<int>(std::lround(src.y1)), 0, pic.height);
  int sx2 = std::clamp(static_cast<int>(std::lround(src.x2)), 0, pic.width);
  int sy2 = std::clamp(static_cast<int>(std::lround(src.y2)), 0, pic.height);
  // A part wholly outside the frame is empty once cut.
  if (sx2 <= sx1 || sy2 <= sy1) return;
  SDL_Texture* t = frame_texture(pic, frame);
  if (!t) return;
  SDL_Rect s{sx1, sy1, sx2 - sx1, sy2 - sy1};
  // (x, y) is where the part's top left lands, as cut; a cut edge moves the rest along.
  double left = x + (sx1 - src.x1) * xscale, top = y + (sy1 - src.y1) * yscale;
  // Still signed here. A src.x1 of -10 cut to 0 with xscale 2 and x = 100 has moved left to 120,
  // so the visible pixels stay where the uncut part would have put them.
  double w = s.w * xscale, h = s.h * yscale;
  // With a negative scale the part extends left or up from its corner: left = 100 and w = -20
  // gives a destination from 80 to 100, and the flip mirrors the pixels within it.
  SDL_FRect dst{static_cast<float>(std::min(left, left + w)),
                static_cast<float>(std::min(top, top + h)), static_cast<float>(std::abs(w)),
                static_cast<float>(std::abs(h))};
  int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  copy(t, &s, dst, flip != 0, 0, nullptr, flip, tint, alpha);
}

// ---- shapes ----

void SdlDraw::fill_rows(int x1, int y1, int x2, int y2, std::uint32_t colour) {
  // The end row and column are excluded. Nothing is clipped here, so callers must pass a range
  // inside the surface.
  for (int y = y1; y < y2; ++y) {
    // Rows are stepped in bytes because the pitch may include padding.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch);
    std::fill(row + x1, row + x2, colour);
  }
}

// Writes the held-back fill of the whole canvas, if there is one. It goes to the surface's memory
// directly, so it is right even while a picture's texture is the render target.
void SdlDraw::settle_fill() {
  if (!m_pending_fill) return;
  const std::uint32_t colour = *m_pending_fill;
  m_pending_fill.reset();
  // Commands still queued were given before the fill; run later, they would draw over it.
  SDL_RenderFlush(m_renderer);
  fill_rows(0, 0, m_surface->w, m_surface->h, colour);
}

void SdlDraw::fill(const Rect& r, Color c, double alpha) {
  Uint8 a = alpha8(c, alpha);
  if (a == 0 || !(r.width() > 0) || !(r.height() > 0)) return;
  SDL_FRect f{static_cast<float>(r.x1), static_cast<float>(r.y1), static_cast<float>(r.width()),
              static_cast<float>(r.height())};
  // The size limits keep the conversions to int in range; a rectangle beyond them, or with a NaN
  // position, takes the SDL route below.
  if (a == 255 && composing() && std::abs(f.x) < 1e6f && std::abs(f.y) < 1e6f && f.w < 1e6f && f.h < 1e6f) {
    // An opaque fill straight into the canvas, in the whole pixels SDL's software renderer
    // would fill (position and size each truncated, at least one pixel).
    const int x1 = std::max(static_cast<int>(f.x), 0), y1 = std::max(static_cast<int>(f.y), 0);
    // A position of 10.6 with a width of 0.4 covers column 10: the start truncates to 10 and the
    // width is raised from 0 to 1.
    const int x2 = std::min(static_cast<int>(f.x) + std::max(static_cast<int>(f.w), 1), m_surface->w);
    const int y2 = std::min(static_cast<int>(f.y) + std::max(static_cast<int>(f.h), 1), m_surface->h);
    if (x1 >= x2 || y1 >= y2) return;
    const std::uint32_t colour = 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    if (x1 == 0 && y1 == 0 && x2 == m_surface->w && y2 == m_surface->h) {
      // The whole canvas: written when something next needs the pixels beneath it, and not
      // at all when a picture that covers the canvas comes next (the field over the black).
      m_pending_fill = colour;
      return;
    }
    settle_fill();
    // settle_fill() returns without flushing when no fill is held back, so the queue is flushed
    // here as well.
    SDL_RenderFlush(m_renderer);
    fill_rows(x1, y1, x2, y2, colour);
    return;
  }
  settle_fill();
  SDL_SetRenderDrawBlendMode(m_renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, a);
  SDL_RenderFillRectF(m_renderer, &f);
}

void SdlDraw::fill_rect(const Rect& r, Color c, double alpha) {
  // Calls are counted in the public methods and not in fill(), so an outline made of four bands
  // counts as one.
  ++m_calls;
  fill(r, c, alpha);
}

void SdlDraw::outline_rect(const Rect& r, Color c, double thickness, double alpha) {
  ++m_calls;
  double t = std::clamp(thickness, 1.0, std::min(r.width(), r.height()) / 2);
  if (!(r.width() > 0) || !(r.height() > 0)) return;
  // Four bands that do not overlap, so a translucent outline blends evenly.
  fill({r.x1, r.y1, r.x2, r.y1 + t}, c, alpha);
  fill({r.x1, r.y2 - t, r.x2, r.y2}, c, alpha);
  // The side bands stop short of the top and bottom ones: for a height of 50 and t = 3 they are 44
  // high.
  fill({r.x1, r.y1 + t, r.x1 + t, r.y2 - t}, c, alpha);
  fill({r.x2 - t, r.y1 + t, r.x2, r.y2 - t}, c, alpha);
}

void SdlDraw::round_rect(const Rect& r, double radius, Color c, double alpha, bool outline_only) {
  settle_fill();
  ++m_calls;
  Uint8 a = alpha8(c, alpha);
  if (a == 0 || !(r.width() >= 1) || !(r.height() >= 1)) return;
  // More than half the shorter side would make opposite corners overlap.
  double rad = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  // SDL2_gfx boxes include their last row and column.
  Sint16 x1 = s16(r.x1), y1 = s16(r.y1), x2 = s16(r.x2 - 1), y2 = s16(r.y2 - 1);
  Sint16 rr = s16(std::floor(rad));
  if (outline_only) {
    if (rr < 1)
      rectangleRGBA(m_renderer, x1, y1, x2, y2, c.r, c.g, c.b, a);
    else
      roundedRectangleRGBA(m_renderer, x1, y1, x2, y2, rr, c.r, c.g, c.b, a);
  } else if (rr < 1) {
    // Square corners go through fill(), which keeps the fractional rectangle and can write
    // straight to the surface.
    fill(r, c, alpha);
  } else {
    roundedBoxRGBA(m_renderer, x1, y1, x2, y2, rr, c.r, c.g, c.b, a);
  }
}

void SdlDraw::gradient_rect(const Rect& r, Color top, Color bottom, double alpha) {
  settle_fill();
  ++m_calls;
  if (!(r.width() > 0) || !(r.height() > 0)) return;
  SDL_Color t = vertex_colour(top, alpha), b = vertex_colour(bottom, alpha);
  // Gives up just when both ends are invisible; a fade from nothing to a colour still has to be
  // drawn.
  if (t.a == 0 && b.a == 0) return;
  float x1 = static_cast<float>(r.x1), x2 = static_cast<float>(r.x2);
  float y1 = static_cast<float>(r.y1), y2 = static_cast<float>(r.y2);
  SDL_Vertex v[4] = {
      {{x1, y1}, t, {0, 0}}, {{x2, y1}, t, {0, 0}}, {{x1, y2}, b, {0, 0}}, {{x2, y2}, b, {0, 0}}};
  // Two triangles that share the diagonal from top right to bottom left; the renderer blends the
  // vertex colours between the rows.
  const int index[6] = {0, 1, 2, 2, 1, 3};
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(m_renderer, nullptr, v, 4, index, 6);
}

void SdlDraw::ring(double cx, double cy, double outer, double inner, Color c, double alpha) {
  settle_fill();
  SDL_Color col = vertex_colour(c, alpha);
  if (col.a == 0 || !(outer > 0)) return;
  // A thickness larger than the radius makes inner negative; at 0 the ring becomes a full disc.
  inner = std::max(inner, 0.0);
  // Larger rings get more segments to stay round: an outer radius of 100 gives 75, a radius below
  // 32 gives 24, and a large one stops at 160.
  int segments = std::clamp(static_cast<int>(outer * 0.75), 24, 160);
  std::vector<SDL_Vertex> v;
  std::vector<int> index;
  v.reserve(static_cast<std::size_t>(segments) * 2);
  index.reserve(static_cast<std::size_t>(segments) * 6);
  for (int i = 0; i < segments; ++i) {
    double a = 2 * kPi * i / segments;
    float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
    v.push_back(
        {{static_cast<float>(cx + outer * ca), static_cast<float>(cy + outer * sa)}, col, {0, 0}});
    v.push_back(
        {{static_cast<float>(cx + inner * ca), static_cast<float>(cy + inner * sa)}, col, {0, 0}});
    // Outer points have even indexes and inner ones odd. The remainder joins the last segment to
    // the first: with 24 segments, i = 23 gives o1 = 48 % 48 = 0 and i1 = 1.
    int o0 = 2 * i, i0 = 2 * i + 1, o1 = (2 * i + 2) % (2 * segments),
        i1 = (2 * i + 3) % (2 * segments);
    index.insert(index.end(), {o0, o1, i0, i0, o1, i1});
  }
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(m_renderer, nullptr, v.data(), static_cast<int>(v.size()), index.data(),
                     static_cast<int>(index.size()));
}

void SdlDraw::circle(double cx, double cy, double radius, Color c, double alpha, bool outline_only,
                     double thickness) {
  settle_fill();
  ++m_calls;
  Uint8 a = alpha8(c, alpha);
  if (a == 0 || !(radius > 0)) return;
  Sint16 x = s16(cx), y = s16(cy), rad = s16(radius);
  if (!outline_only) {
    filledCircleRGBA(m_renderer, x, y, rad, c.r, c.g, c.b, a);
    // A smooth rim where it cannot double up a translucent fill.
    if (a == 255 && rad >= 3) aacircleRGBA(m_renderer, x, y, rad, c.r, c.g, c.b, a);
  } else if (thickness <= 1.5) {
    aacircleRGBA(m_renderer, x, y, rad, c.r, c.g, c.b, a);
  } else {
    // The band lies inside the radius, so a thicker outline does not make the circle larger.
    ring(cx, cy, radius, radius - thickness, c, alpha);
  }
}

void SdlDraw::ellipse(double cx, double cy, double rx, double ry, Color c, double alpha,
                      bool outline_only) {
  settle_fill();
  ++m_calls;
  Uint8 a = alpha8(c, alpha);
  if (a == 0 || !(rx > 0) || !(ry > 0)) return;
  // A small radius that rounds to 0 is raised to 1, so a thin ellipse still shows.
  Sint16 x = s16(cx), y = s16(cy), sx = std::max<Sint16>(1, s16(rx)),
         sy = std::max<Sint16>(1, s16(ry));
  if (outline_only) {
    aaellipseRGBA(m_renderer, x, y, sx, sy, c.r, c.g, c.b, a);
    return;
  }
  filledEllipseRGBA(m_renderer, x, y, sx, sy, c.r, c.g, c.b, a);
  // The smooth rim needs an opaque colour, as in circle(): a translucent one would be blended
  // twice along the edge.
  if (a == 255 && sx >= 3 && sy >= 3) aaellipseRGBA(m_renderer, x, y, sx, sy, c.r, c.g, c.b, a);
}

void SdlDraw::line(double x1, double y1, double x2, double y2, Color c, double thickness,
                   double alpha) {
  settle_fill();
  ++m_calls;
  Uint8 a = alpha8(c, alpha);
  if (a == 0) return;
  if (thickness <= 1.5) {
    SDL_SetRenderDrawBlendMode(m_renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, a);
    SDL_RenderDrawLineF(m_renderer, static_cast<float>(x1), static_cast<float>(y1),
                        static_cast<float>(x2), static_cast<float>(y2));
    return;
  }
  // SDL2_gfx takes the width as one byte, so it is held to 2..255; a thickness of 300 would
  // otherwise wrap to 44.
  auto width = static_cast<Uint8>(std::clamp(std::lround(thickness), 2L, 255L));
  thickLineRGBA(m_renderer, s16(x1), s16(y1), s16(x2), s16(y2), width, c.r, c.g, c.b, a);
}

void SdlDraw::polygon(std::span<const Point> points, Color c, double alpha, bool outline_only) {
  settle_fill();
  ++m_calls;
  Uint8 a = alpha8(c, alpha);
  if (a == 0 || points.size() < 2) return;
  std::vector<Sint16> vx, vy;
  vx.reserve(points.size());
  vy.reserve(points.size());
  for (const Point& p : points) {
    vx.push_back(s16(p.x));
    vy.push_back(s16(p.y));
  }
  int n = static_cast<int>(points.size());
  // Two points enclose no area, so they are drawn as an outline even when a fill was asked for.
  if (outline_only || n < 3)
    polygonRGBA(m_renderer, vx.data(), vy.data(), n, c.r, c.g, c.b, a);
  else
    filledPolygonRGBA(m_renderer, vx.data(), vy.data(), n, c.r, c.g, c.b, a);
}

void SdlDraw::health_bar(const Rect& r, double fraction, Color empty, Color full,
                         std::optional<Color> border, std::optional<Color> background) {
  ++m_calls;
  if (background) fill(r, *background, 1);
  if (fraction > 0) {  // false for NaN too
    double f = std::min(fraction, 1.0);
    // The fraction sets both length and colour: 0.25 on a bar 200 wide fills 50 pixels in a colour
    // a quarter of the way from empty to full. The background lies beneath and the border is drawn
    // last, over the ends.
    fill({r.x1, r.y1, r.x1 + r.width() * f, r.y2}, blend(empty, full, f), 1);
  }
  if (border) {
    if (!(r.width() > 0) || !(r.height() > 0)) return;
    // The border is one pixel, or half the shorter side on a very thin bar, so that opposite bands
    // meet without overlapping.
    double t = std::min({1.0, r.width() / 2, r.height() / 2});
    fill({r.x1, r.y1, r.x2, r.y1 + t}, *border, 1);
    fill({r.x1, r.y2 - t, r.x2, r.y2}, *border, 1);
    fill({r.x1, r.y1 + t, r.x1 + t, r.y2 - t}, *border, 1);
    fill({r.x2 - t, r.y1 + t, r.x2, r.y2 - t}, *border, 1);
  }
}

// ---- text and glyphs ----

void SdlDraw::text(double x, double y, std::string_view utf8, const TextStyle& style) {
  ++m_calls;
  if (!(style.alpha > 0) || !(style.scale > 0) || utf8.empty()) return;
  const TextBlock* b = m_text.get(utf8, style);
  if (!b || !b->texture) return;
  double s = style.scale;
  // The share of the width that lies left of x. A centred block with w = 80 and scale 2 at x = 300
  // starts at 300 - 0.5 * 80 * 2 = 220.
  double left = x - (style.halign == HAlign::Left     ? 0
                     : style.halign == HAlign::Center ? 0.5
                                                      : 1) *
                        b->w * s;
  double top = y - (style.valign == VAlign::Top      ? 0
                    : style.valign == VAlign::Middle ? 0.5
                                                     : 1) *
                       b->h * s;
  // The texture has a margin of pad around the measured block, which alignment ignores. With left
  // = 220, pad = 4 and scale 2 the copy starts at 212 and is 176 wide for w = 80.
  SDL_FRect dst{static_cast<float>(left - b->pad * s), static_cast<float>(top - b->pad * s),
                static_cast<float>((b->w + 2 * b->pad) * s),
                static_cast<float>((b->h + 2 * b->pad) * s)};
  // A white tint leaves the texture's own colours unchanged, so just the alpha has an effect.
  copy(b->texture, nullptr, dst, false, 0, nullptr, 0, kWhite, style.alpha);
}

Size SdlDraw::text_size(std::string_view utf8, const TextStyle& style) {
  // Asks the same cache as text(), so the measured size agrees with what is drawn; the margin is
  // left out.
  const TextBlock* b = m_text.get(utf8, style);
  if (!b) return NullDraw().text_size(utf8, style);  // no face: the same rough estimate
  return {b->w * style.scale, b->h * style.scale};
}

void SdlDraw::glyph(std::string_view emoji, double cx, double cy, double size, double angle,
                    Color tint, double alpha, bool mirror) {
  ++m_calls;
  if (!(size > 0) || alpha8(tint, alpha) == 0) return;
  const GlyphPicture* g = m_glyphs.get(emoji);
  if (!g) return;
  // The size is the height, and the width follows the glyph's proportions: a 64 x 48 picture at
  // size 30 is 40 wide.
  double h = size, w = size * g->w / g->h;
  SDL_FRect dst{static_cast<float>(cx - w / 2), static_cast<float>(cy - h / 2),
                static_cast<float>(w), static_cast<float>(h)};
  // No centre is passed, so the glyph turns about its middle, which is (cx, cy).
  copy(g->texture, nullptr, dst, angle != 0 || mirror, -angle, nullptr, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
       tint, alpha);
}

// ---- stills ----

std::vector<std::uint32_t> SdlDraw::read_canvas() {
  settle_fill();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(m_width) *
                                    static_cast<std::size_t>(m_height));
  // Selects the canvas even if a picture is being painted at the moment; for a surface m_canvas is
  // null, which selects the surface itself. An empty vector tells the callers that reading failed.
  TargetScope scope(m_renderer, m_canvas);
  if (!scope.ok() || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          pixels.data(), m_width * 4) != 0) {
    log::error(std::string("cannot read the canvas: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

std::shared_ptr<Still> SdlDraw::capture_still() {
  std::vector<std::uint32_t> pixels = read_canvas();
  if (pixels.empty()) return nullptr;
  for (std::uint32_t& p : pixels) p |= 0xff000000u;  // the canvas is opaque
  SDL_Texture* t =
      static_texture(m_renderer, pixels.data(), m_width, m_height, SDL_BLENDMODE_BLEND);
  if (!t) {
    log::error(std::string("cannot keep a still picture: ") + SDL_GetError());
    return nullptr;
  }
  // Drawing on a surface blends stills from memory, so the pixels are kept beside the texture;
  // with a canvas texture the copy would be wasted and stays empty.
  Bitmap copy = m_surface ? Bitmap(pixels.data(), m_width, m_height, m_width) : Bitmap();
  return std::make_shared<SdlStill>(t, m_life, m_generation, std::move(copy));
}

// Returns false when the still cannot be used: null, another kind of Still, made by another
// SdlDraw, or older than the last drop_textures(). A fully transparent still counts as drawn and
// returns true.
bool SdlDraw::draw_still(const Still* still, double alpha) {
  settle_fill();
  auto* s = dynamic_cast<const SdlStill*>(still);
  if (!s || s->owner.lock() != m_life || s->generation != m_generation) return false;
  ++m_calls;
  if (composing() && !s->pixels.empty()) {
    const Uint8 a = alpha8(kWhite, alpha);
    if (a == 0) return true;
    // What is queued belongs beneath the still, so it has to reach the surface before the direct
    // write.
    SDL_RenderFlush(m_renderer);
    s->pixels.compose(static_cast<std::uint32_t*>(m_surface->pixels), m_surface->w, m_surface->h,
                      m_surface->pitch / 4, s->pixels.left(), s->pixels.top(), 255, 255, 255, a);
    return true;
  }
  // The route for a canvas texture, and for a surface while the sprite cache is off or a picture
  // is being painted.
  set_mods(s->texture, kWhite, alpha);
  SDL_FRect dst{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)};
  SDL_RenderCopyF(m_renderer, s->texture, nullptr, &dst);
  return true;
}

}  // namespace vm
