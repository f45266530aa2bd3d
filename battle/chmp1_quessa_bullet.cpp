// The first ally's shot and splinters (see chmp1_quessa_bullet.h).
#include "battle/chmp1_quessa_bullet.h"

#include "battle/hero_voice.h"
#include "state/game_access.h"

namespace vm {

// Sizes the shot and its splinters by skin (skin 3 gives 1.3 and 0.8) and bursts the shot when it
// hits, with `target` holding it to one burst.
void Chmp1QuessaBullet::on_create() {
  double skin = game_state(*this).quessa_skin;
  show("chmp1_quessa_bullet", 0);
  frame = skin;
  xscale = yscale = 1 + 0.1 * skin;
  angle = 90;
  play_one_line(world(), snd::quessa_voice(snd::AllyVoice::Battle));
}

void Chmp1QuessaBullet::on_monster_hit() {
  if (target != 0 || game_state(*this).quessa_lv < kSplinterLevel) return;
  for (int i = 1; i <= 5; ++i) {
    Chmp1QuessaBullet1* s = world().create<Chmp1QuessaBullet1>(x, y);
    // The third splinter goes straight up at 90, with two on either side.
    s->direction = 30.0 * i;
    s->angle = s->direction;
    s->speed = Chmp1QuessaBullet1::kSpeed;
  }
  target = 1;
}

void Chmp1QuessaBullet1::on_create() {
  double skin = game_state(*this).quessa_skin;
  show("chmp1_quessa_bullet1", 0);
  frame = skin;
  xscale = yscale = 0.5 + 0.1 * skin;
  speed = kSpeed;
}

void Chmp1QuessaBullet1::on_update() {
  step += 1;
  // At 20 px a frame a splinter covers about 340 px in its life.
  if (step >= kLife) destroy();
}

}  // namespace vm
