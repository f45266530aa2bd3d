// Monster pictures (see monster_pictures.h).
#include "battle/monster_pictures.h"

#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

// The 10 px square that touch areas and the body line are scaled from; nothing of it shows.
void add_touch_area(PictureBook& book) {
  PictureDef d;
  d.name = "touch_area";
  d.width = d.height = 10;
  d.origin_x = d.origin_y = 0;
  d.box = {0, 0, 10, 10};
  d.paint = [](Draw&, int) {};
  book.add(std::move(d));
}

}  // namespace

void add_monster_pictures(PictureBook& book) {
  if (!book.find("shadow")) paint::add_shadow_picture(book);
  if (!book.find("touch_area")) add_touch_area(book);
}

}  // namespace vm
