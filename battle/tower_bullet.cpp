// The tower's shot (see tower_bullet.h).
#include "battle/tower_bullet.h"

#include "battle/hero_voice.h"
#include "state/game_access.h"

namespace vm {

void TowerBullet::on_create() {
  show("tower_bullet", 0);
  angle = 90;
  play_sound(world(), snd::kTowerShot);
}

}  // namespace vm
