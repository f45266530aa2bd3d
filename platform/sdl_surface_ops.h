// Pixel operations on 32-bit ARGB surfaces with straight (not premultiplied) alpha, used
// where SDL's own blits would darken translucent edges: composing text layers and taking
// painted pictures off the renderer.
#pragma once

#include <cstdint>

#include "platform/color.h"

struct SDL_Surface;

namespace vm {

// A new zero-filled (transparent) ARGB8888 surface; nullptr on failure.
SDL_Surface* make_argb_surface(int w, int h);
// `src` over `dst` at (dx, dy), both ARGB8888, clipped to `dst`.
void compose_over(SDL_Surface* dst, const SDL_Surface* src, int dx, int dy);
// Recolours a white rendering: every row takes its colour from `top` to `bottom` (equal
// for a plain colour), the coverage stays as alpha, scaled by the colour's own alpha.
void colour_rows(SDL_Surface* surface, Color top, Color bottom);
// Turns premultiplied ARGB8888 pixels (what blending onto a transparent target leaves)
// back into straight alpha.
void unpremultiply(std::uint32_t* pixels, int count);
// True when some pixel has an alpha above zero.
bool has_coverage(const SDL_Surface* surface);

}  // namespace vm
