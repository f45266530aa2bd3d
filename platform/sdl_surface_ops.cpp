// Straight-alpha pixel work on ARGB8888 surfaces.
#include "platform/sdl_surface_ops.h"

#include <SDL.h>

#include <algorithm>

namespace vm {
namespace {

// The pitch is in bytes and may exceed four times the width, so the step is taken on a byte
// pointer before the cast.
std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}
const std::uint32_t* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                y * s->pitch);
}

}  // namespace

// Sizes below 1 are raised to 1, so an empty layer still gets a real surface.
SDL_Surface* make_argb_surface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

void compose_over(SDL_Surface* dst, const SDL_Surface* src, int dx, int dy) {
  // Clips in source coordinates. A 10-wide source at dx -3 on a 12-wide target uses columns 3 to
  // 9; without overlap the range is empty.
  int x0 = std::max(0, -dx), y0 = std::max(0, -dy);
  int x1 = std::min(src->w, dst->w - dx), y1 = std::min(src->h, dst->h - dy);
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* s = row(src, y);
    std::uint32_t* d = row(dst, y + dy) + dx;
    for (int x = x0; x < x1; ++x) {
      std::uint32_t sp = s[x];
      int sa = static_cast<int>(sp >> 24);
      if (sa == 0) continue;
      std::uint32_t dp = d[x];
      int da = static_cast<int>(dp >> 24);
      // Nothing needs mixing here, and the source is copied exactly.
      if (sa == 255 || da == 0) {
        d[x] = sp;
        continue;
      }
      int inv = 255 - sa;
      // For half-covered white over half-covered black (both alphas 128) this is 48896, giving
      // alpha 192 and channels of 170. It cannot be 0, since sa is at least 1 here.
      int out255 = sa * 255 + da * inv;  // output alpha, times 255
      auto channel = [&](int shift) {
        int sc = static_cast<int>((sp >> shift) & 0xff),
            dc = static_cast<int>((dp >> shift) & 0xff);
        return static_cast<std::uint32_t>((sc * sa * 255 + dc * da * inv + out255 / 2) / out255);
      };
      std::uint32_t a = static_cast<std::uint32_t>((out255 + 127) / 255);
      d[x] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
}

void colour_rows(SDL_Surface* surface, Color top, Color bottom) {
  int h = surface->h;
  for (int y = 0; y < h; ++y) {
    // Dividing by h - 1 lets the last row reach `bottom` exactly; a single row takes `top`,
    // avoiding a division by zero.
    Color c = h > 1 ? blend(top, bottom, static_cast<double>(y) / (h - 1)) : top;
    std::uint32_t rgb = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    std::uint32_t* p = row(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t a = (p[x] >> 24) * c.a / 255;
      p[x] = a << 24 | rgb;
    }
  }
}

// Divides each channel by alpha with rounding: 64 at alpha 128 becomes 128. The cap at 255 catches
// a channel that exceeds its alpha, which would otherwise spill into the neighbouring one.
void unpremultiply(std::uint32_t* pixels, int count) {
  for (int i = 0; i < count; ++i) {
    std::uint32_t p = pixels[i];
    std::uint32_t a = p >> 24;
    if (a == 0) {
      pixels[i] = 0;
      continue;
    }
    if (a == 255) continue;
    auto channel = [&](int shift) {
      std::uint32_t c = (p >> shift) & 0xff;
      return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
    };
    pixels[i] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
  }
}

// Looks at alpha alone, so a coloured pixel with alpha 0 does not count; the glyph cache uses this
// to spot an empty cell.
bool has_coverage(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const std::uint32_t* p = row(surface, y);
    for (int x = 0; x < surface->w; ++x)
      if (p[x] >> 24) return true;
  }
  return false;
}

}  // namespace vm
