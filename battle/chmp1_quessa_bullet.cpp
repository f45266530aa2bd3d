// The first ally's shot: the hook the monsters call when the shot hits one.
#include "battle/chmp1_quessa_bullet.h"

namespace vm {

// Splinters are added by the hero side; the monsters only guarantee the call.
void Chmp1QuessaBullet::on_monster_hit() {}

}  // namespace vm
