// The `goodbye` pictures: for each chapter 1 to 35 the monster kind it brings in, whose idle
// picture the home screen's thanks box (and the quit dialog) show, and for index 36 the
// final boss.
#pragma once

namespace vm {

class PictureBook;
struct PictureDef;

inline constexpr int kGoodbyeFinal = 36;

// The monster kind chapter `chapter` (1 to 35) brings in; the final boss (kind 53) for 36;
// 0 for any other number.
int goodbye_kind(int chapter);
// The idle picture of chapter `chapter`'s kind (1 to 35) from `book`, or nullptr while the
// book has none. The final boss's own picture (index 36) belongs to the quit dialog.
const PictureDef* goodbye_picture(const PictureBook& book, int chapter);

}  // namespace vm
