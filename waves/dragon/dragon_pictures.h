// The dragon hunt's pictures: the buff marks, the entry button and the hunt's bar.
#pragma once

#include "platform/color.h"

namespace vm {
class PictureBook;
}

namespace vm::waves {

// Ten 72 x 72 frames, origin at the top left: for dragon n (0 to 4) frame 2n is the bright
// mark and 2n + 1 the dim one.
inline constexpr const char* kDragonBuffMarksPicture = "dragon_buff_marks";
// The hunt's entry: frame 2 is the one shown, at twice its size, its origin at the top left.
inline constexpr const char* kDragonEnterPicture = "dragon_enter";
// The bar across the field: 10 px wide, stretched 72 times; a band of molten rock with its
// heat glowing above and below. Its outline box is the 12 px of the band's rail round the
// origin.
inline constexpr const char* kDragonStopPicture = "dragon_stop";
// The rune stones the bar is held between, one at each end and one at the middle, drawn
// unstretched on the bar's line; origin at the stone's foot on the line.
inline constexpr const char* kDragonStopStonePicture = "dragon_stop_stone";
inline constexpr double kDragonStopStoneXs[] = {16, 360, 704};

// The colour of dragon n's name on the hunt panel.
Color dragon_colour(int number);

void add_dragon_pictures(PictureBook& book);

}  // namespace vm::waves
