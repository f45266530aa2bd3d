/*
 * Adds a tint and an unlock test to GuardedButton, which supplies the press and release handling.
 */
#include "frontend/select/illust_devil.h"

#include "frontend/select/select_layout.h"
#include "frontend/select/select_pictures.h"
#include "frontend/select/stage_buttons.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void IllustDevil::on_create() {
  picture = &PictureBook::game().get(select_pic::kFinalArt);
  shrinks = false;  // its pressed look is the tint
  set_face(0);
  xscale = yscale = select_layout::kArtScale;
}

void IllustDevil::pressed() { tint = kPressedTint; }

void IllustDevil::act() {
  // Leaves the tint alone when locked; on_release_anywhere restores it.
  if (game_state(*this).stg[350] < 1) return;
  start_stage(world(), 351);
  tint = kWhite;
}

void IllustDevil::on_release_anywhere(double x, double y) {
  // The base handler must still run, as this override replaces it.
  GuardedButton::on_release_anywhere(x, y);
  tint = kWhite;
}

}  // namespace vm
