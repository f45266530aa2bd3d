#include "shop/shop_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "state/game_state.h"

namespace vm::shop {

std::string shown(double v) {
  char buf[64];
  // Sums of steps such as 0.002 drift by a few ulps; a figure that close to whole is whole.
  double r = std::round(v);
  if (std::fabs(v - r) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  else std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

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

void label_and_value(Draw& d, double x, double y, std::string_view label, const TextStyle& label_style,
                     double value_x, std::string_view value, const TextStyle& value_style) {
  text(d, x, y, label, label_style);
  const double end = x + d.text_size(as_drawn(label), label_style).w + 6;
  text(d, std::max(value_x, end), y, value, value_style);
}

void row_panel(Draw& d, const Rect& r) { paint::panel(d, r, kRowPanel); }

}  // namespace vm::shop
