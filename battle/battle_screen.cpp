// The battle screen's standing entities and its field.
#include "battle/battle_screen.h"

#include "battle/battle_field_pictures.h"
#include "platform/picture_book.h"
#include "waves/dragon/dragon_buff.h"

namespace vm {

void place_battle_entities(Placements& p) {
  // Until the battle display stands here (it creates the dragon-buff ticker), the screen
  // places the ticker itself, so the buffs run down in battle.
  p.add<waves::DragonBuff>(0, 0);
}

std::function<void(Draw&)> battle_field(int chapter) {
  const char* name = battle_field_picture(chapter);
  return [name](Draw& d) { d.sprite(PictureBook::game().get(name), 0, 0, 0); };
}

}  // namespace vm
