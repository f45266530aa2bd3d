// The hunt's bar.
#include "waves/dragon/dragon_stop.h"

#include "platform/picture_book.h"
#include "waves/dragon/dragon_pictures.h"

namespace vm::waves {

void DragonStop::on_create() {
  show(kDragonStopPicture, 0);
  xscale = 72;
  speed = 0;
}

}  // namespace vm::waves
