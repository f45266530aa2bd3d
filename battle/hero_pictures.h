// The picture-book entries of the hero's side of the battle, in three groups: the hero and
// his controls, traps and overlays (hero); Quessa, Pelloc and the tower with their shots
// (ally); the crafted skills and their buttons (skill). Outline boxes and origins are game
// balance: the boxes decide what the shots, traps, blasts and skills touch, and the button
// sizes give the touch areas; docs/pictures.md lists them and the tests hold them.
#pragma once

#include <functional>
#include <string>

#include "platform/geometry.h"
#include "platform/picture_book.h"

namespace vm {

void add_hero_pictures(PictureBook& book);
void add_ally_pictures(PictureBook& book);
void add_skill_pictures(PictureBook& book);

// One entry: `frames` frames of w x h, origin at (ox, oy), outline box `box`.
inline const PictureDef& add_picture(PictureBook& book, std::string name, int frames, int w, int h,
                                     double ox, double oy, Rect box,
                                     std::function<void(Draw&, int)> paint) {
  PictureDef d;
  d.name = std::move(name);
  d.frames = frames;
  d.width = w;
  d.height = h;
  d.origin_x = ox;
  d.origin_y = oy;
  d.box = box;
  d.paint = std::move(paint);
  return book.add(std::move(d));
}

}  // namespace vm
