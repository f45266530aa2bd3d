// The time bar that the stage controllers and the hunt controller draw: the case (frame 0 of
// the "time_bar" picture) at (440, 130) and over it the top-left part of the fill (frame 1),
// time_w x time_real / time_max wide and time_h high, its top-left corner at (287, 117).
#pragma once

#include "platform/draw.h"

namespace vm {
class PictureBook;
}

namespace vm::waves {

inline constexpr const char* kTimeBarPicture = "time_bar";
// The battle display's health gauge, whose size is the full size of the bar's fill.
inline constexpr const char* kHealthGaugePicture = "hp_gauge";

// The size of the health gauge picture; the time bar's own fill size while the battle
// display has not added that picture.
Size health_gauge_size();

// The fill's width in pixels: 0 when there is no window (time_max 0 or less, a stage the
// chapter does not hold) or no time left, never more than time_w.
double time_bar_fill_width(double time_w, int time_real, int time_max);

void draw_time_bar(Draw& draw, double time_w, double time_h, int time_real, int time_max);

// The "time_bar" picture: frame 0 the case, frame 1 the fill.
void add_time_bar_picture(PictureBook& book);

}  // namespace vm::waves
