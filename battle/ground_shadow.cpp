// The shared ground shadow (see ground_shadow.h).
#include "battle/ground_shadow.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/entity.h"
#include "platform/picture_book.h"

namespace vm {

void draw_ground_shadow(Draw& draw, const Entity& e, double lift, double opacity) {
  if (!e.picture) return;
  const PictureDef& pic = *e.picture;
  double w = pic.width * std::abs(e.xscale), h = pic.height * std::abs(e.yscale);
  double offset = pic.origin_y * std::abs(e.yscale);
  draw.sprite(PictureBook::game().get("shadow"), 0, e.x, e.y + offset - lift, w / 100, h / 100, 0,
              kWhite, opacity);
}

}  // namespace vm
