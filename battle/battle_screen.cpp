// The hero side's placements on a battle screen (see battle_screen.h).
#include "battle/battle_screen.h"

#include "battle/bullet_sys.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "platform/world.h"

namespace vm {

void place_battle_entities(Placements& p) {
  // The body line first: its update, which puts the hero down and holds his controls, runs
  // before the controls' and the monsters' updates of the same frame.
  p.add<Hpbody>(0, Hpbody::kTop);
  // The hero brings in the allies and the tower inside his creation.
  p.add<Kobbin>(Kobbin::kX, Kobbin::kY);
  p.add<Gun>(Gun::kX, Gun::kY);
  // The attack button with its ring and the auto-fire toggle, then the trap button with the
  // field touch area and the no-charge toggle.
  p.add<BulletSys>(BulletSys::kX, BulletSys::kY);
  p.add<SkiconR>(SkiconR::kX, SkiconR::kY);
}

}  // namespace vm
