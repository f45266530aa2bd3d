// The one Zek icon of the game: a ruby cut gem, painted once into the picture "zek" (96 x 96,
// origin in the middle). Every place that shows Zek draws that picture through draw_zek_icon
// (the currency icon's Zek frame, the battle's top bar and drops, the reward line, the shop's
// tab, marks and prices, the boost icons), so Zek looks the same wherever it stands. Its red
// matches the red of the Zek amounts and keeps it apart from both nexus crystals, the blue
// one of the front end and the violet one of the battle.
#pragma once

#include <string_view>

#include "platform/color.h"

namespace vm {

class Draw;
class PictureBook;

inline constexpr std::string_view kZekPicture = "zek";
inline constexpr int kZekPictureSize = 96;

// Tables of icons name their glyphs; kZekMark in such a table stands for the Zek icon.
inline constexpr std::string_view kZekMark = "[zek]";

void add_zek_picture(PictureBook& book);

// The Zek icon centred at (cx, cy), `size` pixels across.
void draw_zek_icon(Draw& d, double cx, double cy, double size, double alpha = 1, Color tint = kWhite);

// `glyph` centred at (cx, cy), `size` tall, or the Zek icon for kZekMark.
void draw_icon_glyph(Draw& d, std::string_view glyph, double cx, double cy, double size, Color tint = kWhite,
                     double alpha = 1);

}  // namespace vm
