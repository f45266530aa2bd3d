/*
 * Both arrows share one look and leave press handling to GuardedButton, differing in direction and
 * in when they click.
 */
#include "frontend/select/page_arrows.h"

#include "game/sounds.h"
#include "frontend/select/select_pictures.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

void arrow_look(GuardedButton& b) {
  b.picture = &PictureBook::game().get(select_pic::kArrow);
  b.shrinks = false;  // the pressed look is frame 1
  b.set_face(0);
  b.pressed_face = 1;
}

}  // namespace

void Pre::on_create() {
  arrow_look(*this);
  // The picture's origin is its centre, so the negative scale turns the arrow round in place.
  xscale = -1;
}

void Pre::pressed() { play_sound(world(), snd::kClick); }

void Pre::act() { world().previous_screen(); }

void Next::on_create() { arrow_look(*this); }

void Next::act() {
  play_sound(world(), snd::kClick);
  world().next_screen();
}

}  // namespace vm
