// The stage and hunt controllers' pictures: the time bar and the hunt's.
#include "waves/stage_pictures.h"

#include "waves/dragon/dragon_pictures.h"
#include "waves/time_bar.h"

namespace vm::waves {

void add_stage_pictures(PictureBook& book) {
  add_time_bar_picture(book);
  add_dragon_pictures(book);
}

}  // namespace vm::waves
