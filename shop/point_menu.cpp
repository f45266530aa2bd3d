// The shop button's look and press.
#include "shop/point_menu.h"

#include "battle/pause_pictures.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void PointMenu::on_create() {
  picture = &PictureBook::game().get(kShopButtonPicture);
  pressed_face = 1;
  set_face(0);
}

void PointMenu::pressed() { play_sound(world(), snd::kShopOpen); }

}  // namespace vm
