/*
 * Maps a chapter to its monster kind, by table for chapters 1 to 10 and by adding 17 from 11 to 35
 * (11 gives 28), and looks up that kind's idle picture.
 */
#include "frontend/goodbye.h"

#include <array>

#include "platform/picture_book.h"
#include "state/monster_table.h"

namespace vm {

int goodbye_kind(int chapter) {
  static constexpr std::array<int, 10> kFirstTen = {1, 7, 5, 6, 8, 9, 10, 11, 12, 13};
  if (chapter >= 1 && chapter <= 10) return kFirstTen[static_cast<std::size_t>(chapter - 1)];
  if (chapter >= 11 && chapter <= 35) return chapter + 17;  // kinds 28 to 52
  if (chapter == kGoodbyeFinal) return 53;
  return 0;
}

const PictureDef* goodbye_picture(const PictureBook& book, int chapter) {
  // This check keeps kind 0, the answer for unknown chapters, from reaching monster1.
  if (chapter < 1 || chapter > 35) return nullptr;
  return book.find(monster1(goodbye_kind(chapter)).idle);
}

}  // namespace vm
