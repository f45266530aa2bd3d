// The body line's shape and place; the hero's life handling is added by the hero side.
#include "battle/hpbody.h"

#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void Hpbody::on_create() {
  show("touch_area", 0);
  xscale = 72;  // the 10 px square across the 720 px field
  yscale = kHeight / 10;
  x = 0;
  y = kTop;
  kb_live_step = game_state(*this).kb_live_step;
}

}  // namespace vm
