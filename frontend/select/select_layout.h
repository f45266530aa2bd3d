// Where things stand on a stage-select page: five chapter rows 220 pixels apart, nine stage
// spots and a boss spot in each, the cover and background point of a row, the top bar (the
// rank bar on the left as on the home screen; the title, the home and shop buttons and the
// arrows on the right), and the final stage's page.
#pragma once

#include "platform/geometry.h"

namespace vm::select_layout {

inline constexpr int kRows = 5;
inline constexpr int kChaptersPerPage = 5;
inline constexpr int kRowPages = 7;  // pages 1 to 7 hold chapters; page 8 the final stage
inline constexpr double kRowStep = 220;

// Row j (0 to 4) is offset 220 j pixels down the page.
inline constexpr double row_offset(int row) { return kRowStep * row; }
// The chapter in row j of page p (1 to 7).
inline constexpr int chapter_of(int page, int row) { return 5 * (page - 1) + row + 1; }

// Spot k (1 to 9) of a row, and the boss spot.
inline constexpr Point spot(int k, int row) {
  if (k <= 5) return {100.0 * k, 200 + row_offset(row)};
  return {150 + 100.0 * (k - 6), 280 + row_offset(row)};
}
inline constexpr Point boss_spot(int row) { return {600, 240 + row_offset(row)}; }
// The cover and the row's background picture (top left; drawn at twice their size).
inline constexpr Point art_point(int row) { return {40, 150 + row_offset(row)}; }
inline constexpr double kArtScale = 2;

// The top bar. The rank bar draws its texts from x 144 to about 340 whatever its point, so
// the emblem stands where it does on the home screen and the buttons keep to the right half:
// home and shop, then the two arrows side by side. Pre stays put on page 8, which has no Next.
inline constexpr Point kRankPoint{80, 90};
inline constexpr Point kTitlePoint{530, 24};
inline constexpr Point kHomePoint{384, 92};
inline constexpr Point kShopPoint{500, 92};
inline constexpr Point kPrePoint{610, 92};
inline constexpr Point kNextPoint{678, 92};
// The arrow and home pictures are drawn smaller than elsewhere to share the bar (the arrows
// and the home button keep their scale when pressed: their pressed look is a frame or a
// tint). The shop button keeps its own size: its pressed shrink returns it to scale 1.
inline constexpr double kArrowScale = 0.75;
inline constexpr double kHomeScale = 0.8;

// The final stage's page.
inline constexpr Point kFinalArtPoint{40, 150};
inline constexpr Rect kFinalFrame{37, 147, 683, 498};

}  // namespace vm::select_layout
