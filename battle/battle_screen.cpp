// The battle screen's standing entities and its field.
#include "battle/battle_screen.h"

#include "battle/battle_field_pictures.h"
#include "battle/ui.h"
#include "frontend/backspace.h"
#include "platform/picture_book.h"

namespace vm {

void place_battle_entities(Placements& p) {
  // The hero's kinds (Kobbin, Gun, BulletSys, SkiconR, Hpbody) come first once the hero side
  // places them.
  p.add<Ui>(0, 0);
  p.add<Backspace>(0, 0);
}

std::function<void(Draw&)> battle_field(int chapter) {
  const char* name = battle_field_picture(chapter);
  return [name](Draw& d) { d.sprite(PictureBook::game().get(name), 0, 0, 0); };
}

}  // namespace vm
