// The battle screen's standing entities (see battle_screen.h).
#include "battle/battle_screen.h"

#include "battle/bullet_sys.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "frontend/backspace.h"
#include "platform/world.h"

namespace vm {

void place_battle_entities(Placements& p) {
  // The hero brings in the owned allies and the tower inside his creation, so they stand
  // right after him; the attack button brings its ring and the auto-fire toggle, the trap
  // button the field touch area and the no-charge toggle.
  p.add<Kobbin>(Kobbin::kX, Kobbin::kY);
  p.add<Gun>(Gun::kX, Gun::kY);
  p.add<BulletSys>(BulletSys::kX, BulletSys::kY);
  p.add<SkiconR>(SkiconR::kX, SkiconR::kY);
  p.add<Hpbody>(0, Hpbody::kTop);
  // The battle display Ui goes here, between the body line and the back-key entity.
  p.add<Backspace>(0, 0);
}

}  // namespace vm
