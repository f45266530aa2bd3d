// The battle screen's standing entities and its field (see battle_screen.h).
#include "battle/battle_screen.h"

#include "battle/battle_field_pictures.h"
#include "battle/bullet_sys.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "battle/ui.h"
#include "frontend/backspace.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/world.h"

namespace vm {

void place_battle_entities(Placements& p) {
  // The hero brings in the owned allies and the tower inside his creation, so they stand
  // right after him; the attack button brings its ring and the auto-fire toggle, the trap
  // button the field touch area and the no-charge toggle. The display comes after the body
  // line and creates the pause button, the nexus gauge, both buff tickers and the skill
  // buttons.
  p.add<Kobbin>(Kobbin::kX, Kobbin::kY);
  p.add<Gun>(Gun::kX, Gun::kY);
  p.add<BulletSys>(BulletSys::kX, BulletSys::kY);
  p.add<SkiconR>(SkiconR::kX, SkiconR::kY);
  p.add<Hpbody>(0, Hpbody::kTop);
  p.add<Ui>(0, 0);
  p.add<Backspace>(0, 0);
}

std::function<void(Draw&)> battle_field(int chapter) {
  const char* name = battle_field_picture(chapter);
  return [name](Draw& d) { d.sprite(PictureBook::game().get(name), 0, 0, 0); };
}

}  // namespace vm
