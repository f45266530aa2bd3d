// Trimming and blending. Unmodulated pixels blend with SDL's per-pixel-alpha blitter's
// arithmetic (shifts for the divisions by 255, an opaque pixel copied, a clear one skipped);
// modulated ones with its generic blitter's (colour and alpha multiplied in, then a blend,
// each step a division by 255 rounded down). Eight pixels go through at a time in vector
// lanes, with the same arithmetic to the last bit.
#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>


namespace vm {

Bitmap::Bitmap(const std::uint32_t* pixels, int w, int h, int pitch) {
  int x1 = w, y1 = h, x2 = 0, y2 = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < w; ++x)
      if (row[x] >> 24) {
        x1 = std::min(x1, x);
        x2 = std::max(x2, x + 1);
        y1 = std::min(y1, y);
        y2 = std::max(y2, y + 1);
      }
  }
  if (x2 <= x1 || y2 <= y1) return;  // nothing shows
  m_left = x1;
  m_top = y1;
  m_w = x2 - x1;
  m_h = y2 - y1;
  m_pixels.resize(static_cast<std::size_t>(m_w) * static_cast<std::size_t>(m_h));
  m_rows.resize(static_cast<std::size_t>(m_h));
  for (int y = 0; y < m_h; ++y) {
    const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(y + y1) * pitch + x1;
    std::uint32_t* out = m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_w);
    Row& r = m_rows[static_cast<std::size_t>(y)];
    r.x0 = m_w;
    r.copied = true;
    for (int x = 0; x < m_w; ++x) {
      std::uint32_t p = src[x];
      if (p >> 24 == 0) p = 0;  // one transparent pixel, whatever colour it had
      out[x] = p;
      if (p >> 24) {
        r.x0 = std::min(r.x0, x);
        r.x1 = x + 1;
      }
    }
    for (int x = r.x0; x < r.x1; ++x)
      if (out[x] >> 24 != 255) r.copied = false;
    if (r.x1 <= r.x0) r.x0 = r.x1 = 0;
  }
}

namespace {

// SDL's per-pixel-alpha blitter (its x86 form): each channel (s a >> 8) + (d (255 - a) >> 8),
// the alpha lane taking 255 for the colour's alpha.
inline std::uint32_t blend_plain(std::uint32_t s, std::uint32_t d) {
  std::uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  std::uint32_t inv = 255 - alpha;
  std::uint32_t r = (((s >> 16) & 0xff) * alpha >> 8) + (((d >> 16) & 0xff) * inv >> 8);
  std::uint32_t g = (((s >> 8) & 0xff) * alpha >> 8) + (((d >> 8) & 0xff) * inv >> 8);
  std::uint32_t b = ((s & 0xff) * alpha >> 8) + ((d & 0xff) * inv >> 8);
  std::uint32_t a = (alpha * 255 >> 8) + ((d >> 24) * inv >> 8);
  return a << 24 | r << 16 | g << 8 | b;
}

inline std::uint32_t blend_modulated(std::uint32_t s, std::uint32_t d, std::uint32_t mr, std::uint32_t mg,
                                     std::uint32_t mb, std::uint32_t ma) {
  std::uint32_t sa = (s >> 24) * ma / 255;
  if (sa == 0) return d;
  std::uint32_t sr = ((s >> 16) & 0xff) * mr / 255, sg = ((s >> 8) & 0xff) * mg / 255, sb = (s & 0xff) * mb / 255;
  if (sa < 255) {
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
  }
  std::uint32_t inv = 255 - sa;
  std::uint32_t dr = sr + inv * ((d >> 16) & 0xff) / 255;
  std::uint32_t dg = sg + inv * ((d >> 8) & 0xff) / 255;
  std::uint32_t db = sb + inv * (d & 0xff) / 255;
  std::uint32_t da = sa + inv * (d >> 24) / 255;
  return da << 24 | dr << 16 | dg << 8 | db;
}

// The modulated blend's first steps: the modulation, then the colour times the alpha.
inline std::uint32_t modulate(std::uint32_t s, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  std::uint32_t sa = (s >> 24) * ma / 255;
  std::uint32_t sr = ((s >> 16) & 0xff) * mr / 255 * sa / 255;
  std::uint32_t sg = ((s >> 8) & 0xff) * mg / 255 * sa / 255;
  std::uint32_t sb = (s & 0xff) * mb / 255 * sa / 255;
  return sa << 24 | sr << 16 | sg << 8 | sb;
}

// Its last step, from a modulated pixel.
inline std::uint32_t blend_premultiplied(std::uint32_t s, std::uint32_t d) {
  std::uint32_t sa = s >> 24;
  if (sa == 0) return d;
  std::uint32_t inv = 255 - sa;
  std::uint32_t dr = ((s >> 16) & 0xff) + inv * ((d >> 16) & 0xff) / 255;
  std::uint32_t dg = ((s >> 8) & 0xff) + inv * ((d >> 8) & 0xff) / 255;
  std::uint32_t db = (s & 0xff) + inv * (d & 0xff) / 255;
  std::uint32_t da = sa + inv * (d >> 24) / 255;
  return da << 24 | dr << 16 | dg << 8 | db;
}

#if defined(__GNUC__)

// Eight pixels at a time in the compiler's vector types: 32 bytes, widened to 16-bit lanes
// for the arithmetic. Built twice on x86, for AVX2 and for the baseline, and chosen when the
// program starts.
// The vectors never cross a function's boundary that is not inlined, so the warning that
// their passing differs between instruction sets does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

using u32x8 = std::uint32_t __attribute__((vector_size(32)));
using u64x4 = std::uint64_t __attribute__((vector_size(32)));
using u8x32 = std::uint8_t __attribute__((vector_size(32)));
using u16x32 = std::uint16_t __attribute__((vector_size(64)));

// The same bytes as another vector type (std::bit_cast of vector types trips UBSan in GCC 12).
template <class To, class From>
[[gnu::always_inline]] inline To as(const From& v) {
  static_assert(sizeof(To) == sizeof(From));
  To out;
  std::memcpy(&out, &v, sizeof out);
  return out;
}

[[gnu::always_inline]] inline u16x32 widen(const u32x8& p) { return __builtin_convertvector(as<u8x32>(p), u16x32); }
[[gnu::always_inline]] inline u32x8 narrow(const u16x32& v) { return as<u32x8>(__builtin_convertvector(v, u8x32)); }
// floor(x / 255), exact for every x up to 65025.
[[gnu::always_inline]] inline u16x32 div255(const u16x32& x) { return (x + 1 + (x >> 8)) >> 8; }
[[gnu::always_inline]] inline bool none(const u32x8& v) {
  const u64x4 w = as<u64x4>(v);
  return (w[0] | w[1] | w[2] | w[3]) == 0;
}
[[gnu::always_inline]] inline u32x8 load8(const std::uint32_t* p) {
  u32x8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
[[gnu::always_inline]] inline void store8(std::uint32_t* p, const u32x8& v) { std::memcpy(p, &v, sizeof v); }
// 1 in the alpha lane of every pixel, 0 in its colour lanes.
[[gnu::always_inline]] inline u16x32 alpha_lanes() { return widen(u32x8{} + 0x01000000u); }

// Every lane (s m >> 8) + (d (255 - a) >> 8), m being the alpha in the colour lanes and 255
// in the alpha lane; a clear pixel leaves the canvas as it is and an opaque one is copied.
[[gnu::always_inline]] inline void plain_row_body(const std::uint32_t* s, std::uint32_t* d, int n) {
  const u16x32 is_alpha = alpha_lanes();
  const u16x32 alpha_mask = -is_alpha;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const u32x8 src = load8(s + i);
    const u32x8 a32 = src >> 24;
    if (none(a32)) continue;
    if (none(~src & 0xff000000u)) {
      store8(d + i, src);
      continue;
    }
    const u32x8 dst = load8(d + i);
    const u16x32 a = widen(a32 * 0x01010101u);
    const u16x32 ms = (a & ~alpha_mask) | (alpha_mask & 255);
    u32x8 out = narrow(((widen(src) * ms) >> 8) + ((widen(dst) * (255 - a)) >> 8));
    const u32x8 opaque = as<u32x8>(a32 == 255), clear = as<u32x8>(a32 == 0);
    out = (out & ~opaque) | (src & opaque);
    out = (out & ~clear) | (dst & clear);
    store8(d + i, out);
  }
  for (; i < n; ++i) d[i] = blend_plain(s[i], d[i]);
}

[[gnu::always_inline]] inline void modulated_row_body(const std::uint32_t* s, std::uint32_t* d, int n,
                                                      std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                                      std::uint32_t a) {
  const u16x32 is_alpha = alpha_lanes();
  const u16x32 alpha_mask = -is_alpha;
  const u16x32 mod = widen(u32x8{} + (a << 24 | r << 16 | g << 8 | b));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const u32x8 src = load8(s + i);
    if (none(src >> 24)) continue;
    const u32x8 dst = load8(d + i);
    const u16x32 m = div255(widen(src) * mod);  // colour and alpha modulated
    const u16x32 sa = widen((narrow(m) >> 24) * 0x01010101u);
    // The colour is multiplied by the alpha; the alpha lane by 255, which keeps it.
    const u16x32 k = (sa & ~alpha_mask) | (alpha_mask & 255);
    store8(d + i, narrow(div255(m * k) + div255(widen(dst) * (255 - sa))));
  }
  for (; i < n; ++i) d[i] = blend_modulated(s[i], d[i], r, g, b, a);
}

[[gnu::always_inline]] inline void premultiplied_row_body(const std::uint32_t* s, std::uint32_t* d, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const u32x8 src = load8(s + i);
    const u32x8 a32 = src >> 24;
    if (none(a32)) continue;
    if (none(~src & 0xff000000u)) {
      store8(d + i, src);
      continue;
    }
    const u16x32 a = widen(a32 * 0x01010101u);
    store8(d + i, narrow(widen(src) + div255(widen(load8(d + i)) * (255 - a))));
  }
  for (; i < n; ++i) d[i] = blend_premultiplied(s[i], d[i]);
}

#if defined(__x86_64__) || defined(__i386__)
#define VM_BLEND_TWICE 1
[[gnu::target("avx2")]] void premultiplied_row_avx2(const std::uint32_t* s, std::uint32_t* d, int n) {
  premultiplied_row_body(s, d, n);
}
[[gnu::target("avx2")]] void plain_row_avx2(const std::uint32_t* s, std::uint32_t* d, int n) { plain_row_body(s, d, n); }
[[gnu::target("avx2")]] void modulated_row_avx2(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t r,
                                                std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  modulated_row_body(s, d, n, r, g, b, a);
}
const bool kAvx2 = __builtin_cpu_supports("avx2");
#endif

void compose_plain_row(const std::uint32_t* s, std::uint32_t* d, int n) {
#ifdef VM_BLEND_TWICE
  if (kAvx2) return plain_row_avx2(s, d, n);
#endif
  plain_row_body(s, d, n);
}

void compose_premultiplied_row(const std::uint32_t* s, std::uint32_t* d, int n) {
#ifdef VM_BLEND_TWICE
  if (kAvx2) return premultiplied_row_avx2(s, d, n);
#endif
  premultiplied_row_body(s, d, n);
}

void compose_modulated_row(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t r, std::uint32_t g,
                           std::uint32_t b, std::uint32_t a) {
#ifdef VM_BLEND_TWICE
  if (kAvx2) return modulated_row_avx2(s, d, n, r, g, b, a);
#endif
  modulated_row_body(s, d, n, r, g, b, a);
}

#else

void compose_plain_row(const std::uint32_t* s, std::uint32_t* d, int n) {
  for (int i = 0; i < n; ++i) d[i] = blend_plain(s[i], d[i]);
}

void compose_premultiplied_row(const std::uint32_t* s, std::uint32_t* d, int n) {
  for (int i = 0; i < n; ++i) d[i] = blend_premultiplied(s[i], d[i]);
}

void compose_modulated_row(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t r, std::uint32_t g,
                           std::uint32_t b, std::uint32_t a) {
  for (int i = 0; i < n; ++i) d[i] = blend_modulated(s[i], d[i], r, g, b, a);
}

#endif

}  // namespace

Bitmap Bitmap::modulated(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const {
  Bitmap out = *this;
  out.m_premultiplied = true;
  for (std::uint32_t& p : out.m_pixels) p = modulate(p, r, g, b, a);
  if (a != 255)
    for (Row& row : out.m_rows) row.copied = false;
  return out;
}

bool Bitmap::covers(int w, int h) const {
  if (m_left != 0 || m_top != 0 || m_w != w || m_h != h) return false;
  for (const Row& row : m_rows)
    if (row.x0 != 0 || row.x1 != m_w) return false;
  for (std::uint32_t p : m_pixels)
    if (p >> 24 == 0) return false;
  return true;
}

Bitmap Bitmap::flattened_over(std::uint32_t colour) const {
  Bitmap out = *this;
  for (std::uint32_t& p : out.m_pixels) p = m_premultiplied ? blend_premultiplied(p, colour) : blend_plain(p, colour);
  out.m_premultiplied = false;
  for (Row& row : out.m_rows) row.copied = true;
  return out;
}

void Bitmap::compose(std::uint32_t* dst, int dst_w, int dst_h, int dst_pitch, int x, int y, std::uint8_t r,
                     std::uint8_t g, std::uint8_t b, std::uint8_t a) const {
  if (empty() || a == 0) return;
  const int y_from = std::max(0, -y), y_to = std::min(m_h, dst_h - y);
  const int x_lo = std::max(0, -x), x_hi = std::min(m_w, dst_w - x);
  if (y_from >= y_to || x_lo >= x_hi) return;
  const bool plain = m_premultiplied || (r & g & b & a) == 255;
  for (int row = y_from; row < y_to; ++row) {
    const Row& span = m_rows[static_cast<std::size_t>(row)];
    const int x0 = std::max(span.x0, x_lo), x1 = std::min(span.x1, x_hi);
    if (x0 >= x1) continue;
    const std::uint32_t* s = m_pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_w);
    std::uint32_t* d = dst + static_cast<std::ptrdiff_t>(row + y) * dst_pitch + x;
    if (plain) {
      if (span.copied) {
        std::memcpy(d + x0, s + x0, static_cast<std::size_t>(x1 - x0) * 4);
        continue;
      }
      if (m_premultiplied)
        compose_premultiplied_row(s + x0, d + x0, x1 - x0);
      else
        compose_plain_row(s + x0, d + x0, x1 - x0);
    } else {
      compose_modulated_row(s + x0, d + x0, x1 - x0, r, g, b, a);
    }
  }
}

}  // namespace vm
