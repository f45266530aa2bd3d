// The pause button.
#include "battle/stop_btn.h"

#include "battle/battle_audio.h"
#include "battle/display_pictures.h"
#include "battle/stop_box.h"
#include "frontend/backspace.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void StopBtn::on_create() {
  picture = &PictureBook::game().get(kPauseButtonPicture);
  pressed_face = 1;
  set_face(0);
  pause = 0;
}

void StopBtn::pressed() { play_sound(world(), snd::kEscape); }

void StopBtn::act() {
  pause = 1 - pause;
  if (pause == 1) {
    world().suspend_all_except({});
    world().resume_kind<Backspace>();  // the back key still opens the quit dialog
    world().create<StopBox>(360, 560);
  } else {
    // Reached only after the spare close control `Exit` has flipped the flag back.
    remove_pause_panel(world());
    world().resume_all();
  }
  save_gold(world());
  pause_field_sound(world());
}

}  // namespace vm
