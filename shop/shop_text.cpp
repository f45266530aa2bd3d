/*
 * Turns figures and game texts into strings and draws them, with icons and panels, on the Draw it
 * is given. Texts pass through as_drawn both for measuring and for drawing, so widths match what
 * appears. The two fitting functions measure first, then reduce the font size in proportion to the
 * room.
 */
#include "shop/shop_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/font_table.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "state/game_state.h"

namespace vm::shop {

std::string shown(double v) {
  char buf[64];
  // Sums of steps such as 0.002 drift by a few ulps; a figure that close to whole is whole.
  double r = std::round(v);
  // A tiny negative sum rounds to -0.0, which would print as "-0", so zero is written plainly.
  // 2.9999999999 gives 3 and 0.5 gives 0.50.
  if (std::fabs(v - r) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  else std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The small addition saves a balance that drifted just under a whole number: 12.9999999999 gives
// 13, while 12.7 gives 12.
std::string whole(double v) { return shown(std::floor(v + 1e-9)); }

std::string as_drawn(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      out.push_back('#');
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

TextStyle style(FontRole font, Color colour, HAlign h, VAlign v, int size) {
  TextStyle st = paint::label_style(font, colour, h, v);
  st.size = size;
  return st;
}

void text(Draw& d, double x, double y, std::string_view s, const TextStyle& st) {
  d.text(x, y, as_drawn(s), st);
}

void currency_icon(Draw& d, Currency c, double x, double y, double size) {
  const PictureDef& icon = PictureBook::game().get("currency_icon");
  // A width of 0 would divide by zero, so that picture keeps scale 1.
  const double scale = icon.width > 0 ? size / icon.width : 1;
  d.sprite(icon, static_cast<int>(c), x, y, scale, scale);
}

void balances(Draw& d, const GameState& gs) {
  TextStyle st = style(FontRole::Gauge);
  currency_icon(d, Currency::Gold, 100, 250, 32);
  text(d, 120, 240, whole(gs.gold), st);
  currency_icon(d, Currency::Zek, 400, 250, 32);
  text(d, 420, 240, shown(gs.zek), st);
}

void text_fit(Draw& d, double x, double y, std::string_view s, TextStyle st, double right) {
  constexpr int kSmallest = 12;
  const std::string drawn = as_drawn(s);
  const double room = right - x;
  const double w = d.text_size(drawn, st).w;
  if (w > room && room > 0) {
    // Size 0 stands for the font's own size, which the ratio needs as a number: 24 with a width of
    // 200 in 100 of room gives 12.
    const int size = st.size > 0 ? st.size : font_face(st.font).size;
    st.size = std::max(kSmallest, static_cast<int>(std::floor(size * room / w)));
  }
  d.text(x, y, drawn, st);
}

void label_and_value(Draw& d, double x, double y, std::string_view label, const TextStyle& label_style,
                     double value_x, std::string_view value, const TextStyle& value_style, double right) {
  constexpr double kGap = 6;
  TextStyle ls = label_style, vs = value_style;
  const double lw = d.text_size(as_drawn(label), ls).w, vw = d.text_size(as_drawn(value), vs).w;
  // A value too long for the room left shrinks with its label, so that both still read.
  if (std::max(value_x, x + lw + kGap) + vw > right && lw + vw > 0) {
    // With x 100, right 400, a label 200 wide and a value 220 wide, f is 294 / 420 = 0.7. The cap
    // of 1 keeps the text from growing when only a far value_x causes the overflow.
    const double f = std::min(1.0, (right - x - kGap) / (lw + vw));
    auto shrink = [f](TextStyle& st) {
      const int size = st.size > 0 ? st.size : font_face(st.font).size;
      st.size = std::max(12, static_cast<int>(std::floor(size * f)));
    };
    shrink(ls);
    shrink(vs);
  }
  text(d, x, y, label, ls);
  // The label is measured again because shrinking moved its end.
  const double end = x + d.text_size(as_drawn(label), ls).w + kGap;
  text_fit(d, std::max(value_x, end), y, value, vs, right);
}

void row_panel(Draw& d, const Rect& r) { paint::panel(d, r, kRowPanel); }

}  // namespace vm::shop
