// The stage result's pictures: the board, the outcome words, the faces that rise at the
// opening, the strip of the result buttons and the reward icons. Outline boxes of the
// buttons are their touch areas.
#pragma once

namespace vm {

class PictureBook;

inline constexpr const char* kResultBoardPicture = "result_board";
inline constexpr const char* kResultWordsPicture = "result_words";      // 0 victory, 1 defeat
inline constexpr const char* kResultButtonsPicture = "result_buttons";  // 0-2 menu, retry, next; 3-5 pressed
inline constexpr const char* kRewardIconsPicture = "reward_icons";      // 0 gold, 1 Zek
// 0-9 the hero in skin 0 to 9, 10 the defeated hero, 11 the Mimbo.
inline constexpr const char* kResultFacesPicture = "result_faces";
inline constexpr int kDefeatedFace = 10;

void add_result_pictures(PictureBook& book);

}  // namespace vm
