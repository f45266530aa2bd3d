// The hunt's entry button.
#include "waves/dragon/dragon_enter.h"

#include "game/screens.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "waves/dragon/dragon_hunt.h"
#include "waves/dragon/dragon_pictures.h"

namespace vm::waves {

void DragonEnter::on_create() {
  show(kDragonEnterPicture, 0);
  frame = 2;
  xscale = yscale = 2;
}

// Arms the button; the action itself waits for the release.
void DragonEnter::on_press(double, double) {
  mouse_on = 1;
  tint = kPressedTint;
}

void DragonEnter::on_release(double, double) {
  // Read before it is cleared, so a release counts only if the press began on this button.
  const bool armed = mouse_on == 1;
  mouse_on = 0;
  tint = kWhite;
  if (!armed) return;
  // A new hunt is refused while a dragon buff is still running.
  if (!dragon_buff_running(game_state(*this))) {
    world().open_screen(kDragonScreen);
    play_sound(world(), snd::kStart);
  } else {
    show_message(world(), 19);
    play_sound(world(), snd::kShopRefusal);
  }
}

// Disarms the button, so a press that ends elsewhere cannot open the hunt later.
void DragonEnter::on_release_anywhere(double, double) {
  mouse_on = 0;
  tint = kWhite;
}

}  // namespace vm::waves
