// The stage result's pictures: the board, the outcome words, the faces that rise at the
// opening, the strip of the result buttons, the reward icons and the reward line's strip. Outline boxes of the
// buttons are their touch areas.
#pragma once

namespace vm {

class PictureBook;

inline constexpr const char* kResultBoardPicture = "result_board";
inline constexpr const char* kResultWordsPicture = "result_words";      // 0 victory, 1 defeat
inline constexpr const char* kResultButtonsPicture = "result_buttons";  // 0-2 menu, retry, next; 3-5 pressed
inline constexpr const char* kRewardIconsPicture = "reward_icons";      // 0 gold, 1 Zek
// The dark strip the reward line stands on, so that it reads over the battle and over
// whatever the battle's last frame showed there (a level-up mark, floating figures).
inline constexpr const char* kRewardPlatePicture = "reward_plate";
inline constexpr double kRewardPlateX = 194, kRewardPlateY = 816;  // its top left corner
inline constexpr double kRewardPlateW = 388, kRewardPlateH = 70;
// 0-9 the hero in skin 0 to 9, 10 the defeated hero, 11 the Mimbo.
inline constexpr const char* kResultFacesPicture = "result_faces";
inline constexpr int kDefeatedFace = 10;

void add_result_pictures(PictureBook& book);

}  // namespace vm
