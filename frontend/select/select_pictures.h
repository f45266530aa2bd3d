// The stage-select pages' pictures, and the colours of each page's land. Frames:
//   chapter_illust    35 frames, chapter c at c-1: the covers and the rows' backgrounds
//   stage_btn         0 to 9 the stage's number (open or locked), 10 to 19 the same cleared,
//                     20 the lock face
//   stage_boss        0 the boss lock face, c the boss of chapter c (1 to 35)
//   stage_boss_clear  the cleared mark laid over a boss button
//   illust_devil      the final stage's entry
//   page_arrow        0 at rest, 1 pressed; points right (Pre draws it mirrored)
#pragma once

#include <string_view>

#include "platform/color.h"

namespace vm {

class PictureBook;

namespace select_pic {
inline constexpr std::string_view kChapterArt = "chapter_illust";
inline constexpr std::string_view kStageButton = "stage_btn";
inline constexpr std::string_view kBossButton = "stage_boss";
inline constexpr std::string_view kBossCleared = "stage_boss_clear";
inline constexpr std::string_view kFinalArt = "illust_devil";
inline constexpr std::string_view kArrow = "page_arrow";

inline constexpr int kLockFace = 20;
inline constexpr int kClearedFaces = 10;  // cleared face = number face + 10
inline constexpr int kBossLockFace = 0;
}  // namespace select_pic

// The land of a page (1 to 8): sky, ground and the page's backdrop colour.
struct PageTheme {
  Color sky_top, sky_bottom;
  Color ground_top, ground_bottom;
  Color backdrop_top, backdrop_bottom;
};
const PageTheme& page_theme(int page);

void add_select_pictures(PictureBook& book);

}  // namespace vm
