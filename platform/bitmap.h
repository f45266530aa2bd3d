// A picture in memory, straight-alpha ARGB8888, trimmed to where it has pixels, with the
// span of each row that holds anything: what the software canvas copies sprites from. The
// blend follows SDL's own software blitters (the same arithmetic, so a sprite composed here
// and one that SDL blits differ by a unit of rounding at most), but only touches the pixels
// inside each row's span and copies opaque runs whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm {

class Bitmap {
 public:
  Bitmap() = default;
  // Takes a w x h picture (row after row, `pitch` pixels apart) and trims it to the box of
  // its pixels with an alpha above zero; (left, top) says where that box starts in it.
  Bitmap(const std::uint32_t* pixels, int w, int h, int pitch);

  int width() const { return m_w; }
  int height() const { return m_h; }
  int left() const { return m_left; }  // where the trimmed box starts in the picture given
  int top() const { return m_top; }
  bool empty() const { return m_w <= 0 || m_h <= 0; }
  std::size_t bytes() const { return m_pixels.size() * 4 + m_rows.size() * sizeof(Row); }
  std::uint32_t at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_w) + static_cast<std::size_t>(x)]; }

  // Blends the bitmap onto `dst` (ARGB8888, dst_w x dst_h, `dst_pitch` pixels a row) with its
  // trimmed box's top left at (x, y), clipped to `dst`; the colours are multiplied by (r, g,
  // b) and the alpha by `a`, as SDL's colour and alpha modulation do. A modulated bitmap
  // (below) takes no further modulation.
  void compose(std::uint32_t* dst, int dst_w, int dst_h, int dst_pitch, int x, int y, std::uint8_t r = 255,
               std::uint8_t g = 255, std::uint8_t b = 255, std::uint8_t a = 255) const;

  // The bitmap with the modulation (r, g, b, a) already applied and its colours multiplied by
  // their alpha, each step rounded as SDL's blitter rounds it, so that composing it is the
  // last step of SDL's modulated blend alone: what a sprite drawn again and again with one
  // tint or opacity (a shadow at half strength) is kept as.
  Bitmap modulated(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const;
  // Whether every pixel of the w x h box at (0, 0) has some alpha: a picture that covers it.
  bool covers(int w, int h) const;
  // For a covering bitmap: the bitmap as composed (unmodulated) onto a canvas filled with
  // `colour`, every row copied as it is. The first picture on a canvas just filled (a field
  // over the black) then costs a copy instead of a blend.
  Bitmap flattened_over(std::uint32_t colour) const;
  bool premultiplied() const { return m_premultiplied; }

 private:
  struct Row {
    int x0 = 0, x1 = 0;   // the pixels with alpha, [x0, x1)
    bool copied = false;  // [x0, x1) is copied as it is: every pixel of it is opaque
  };

  int m_w = 0, m_h = 0, m_left = 0, m_top = 0;
  bool m_premultiplied = false;
  std::vector<std::uint32_t> m_pixels;
  std::vector<Row> m_rows;
};

}  // namespace vm
