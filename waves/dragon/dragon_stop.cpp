// The hunt's bar.
#include "waves/dragon/dragon_stop.h"

#include "platform/draw.h"
#include "platform/picture_book.h"
#include "waves/dragon/dragon_pictures.h"

namespace vm::waves {

void DragonStop::on_create() {
  show(kDragonStopPicture, 0);
  // The picture is 10 px wide with its origin in the middle, so 72 times at x 360 it spans 0 to
  // 720.
  xscale = 72;
  speed = 0;
}

void DragonStop::on_draw(Draw& draw) {
  draw_self(draw);
  const PictureDef& stone = PictureBook::game().get(kDragonStopStonePicture);
  // Drawn after the bar, so the stones stand before it.
  for (double sx : kDragonStopStoneXs) draw.sprite(stone, 0, sx, y + 8, 1.3, 1.3);
}

}  // namespace vm::waves
