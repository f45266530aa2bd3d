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
  // The shadow picture is 100 px square, so it spans the whole drawn frame; it lies `lift`
  // pixels above the picture's own (unscaled) origin offset below the entity's place.
  draw.sprite(PictureBook::game().get("shadow"), 0, e.x, e.y + pic.origin_y - lift, w / 100, h / 100, 0,
              kWhite, opacity);
}

}  // namespace vm
