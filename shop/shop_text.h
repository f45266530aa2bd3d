// How the shop writes numbers and draws its recurring pieces: figures without decimals when
// whole and with two otherwise, the currency icon beside a balance or a price, the balance
// line of the tabs, the dark row panels and the game's text colours.
#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/draw.h"
#include "platform/geometry.h"

namespace vm {

struct GameState;

namespace shop {

inline constexpr Color kTan{174, 147, 83, 255};
inline constexpr Color kYellow{255, 255, 0, 255};
inline constexpr Color kGrey{128, 128, 128, 255};
inline constexpr Color kCyan{0, 255, 255, 255};
inline constexpr Color kRowPanel{16, 27, 28, 255};
inline constexpr Color kPressedTint{100, 98, 61, 255};

// A figure as the shop shows it: 3, 1.15, 0.50 (whole numbers bare, others to the hundredth).
std::string shown(double v);
// The whole part of a figure (gold balances).
std::string whole(double v);

// A game text as drawn: a carriage return and line feed inside it breaks the line like "#".
std::string as_drawn(std::string_view text);

TextStyle style(FontRole font, Color colour = kWhite, HAlign h = HAlign::Left,
                VAlign v = VAlign::Top, int size = 0);
void text(Draw& d, double x, double y, std::string_view s, const TextStyle& st);

// The game's currency icon ("currency_icon": frame 0 gold, frame 1 Zek), centred at (x, y),
// `size` pixels wide.
enum class Currency { Gold = 0, Zek = 1 };
void currency_icon(Draw& d, Currency c, double x, double y, double size = 32);

// The balance line of the tabs: the gold icon at (100, 250) with the whole gold at (120, 240)
// and the Zek icon at (400, 250) with the Zek at (420, 240).
void balances(Draw& d, const GameState& gs);

// A left-aligned text that ends by `right`: drawn in its own size when it fits, else in the
// size that makes it fit (never below a legible 12 pixels).
void text_fit(Draw& d, double x, double y, std::string_view s, TextStyle st, double right);

// A label and, at `value_x` or just after the label when the label reaches further, its value,
// which ends by `right`.
void label_and_value(Draw& d, double x, double y, std::string_view label, const TextStyle& label_style,
                     double value_x, std::string_view value, const TextStyle& value_style,
                     double right = 1e9);

// A dark row panel from (x1, y1) to (x2, y2).
void row_panel(Draw& d, const Rect& r);

}  // namespace shop
}  // namespace vm
