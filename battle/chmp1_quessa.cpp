// The first ally and her bow (see chmp1_quessa.h).
#include "battle/chmp1_quessa.h"

#include "battle/chmp1_quessa_bullet.h"
#include "battle/ground_shadow.h"
#include "battle/target_choice.h"
#include "state/game_access.h"

namespace vm {

// Fires the ally's bow when `atk_quessa` is 1 and a target exists. The opening rhythm or timer 0
// raises the flag and a shot clears it, so with no target she stays ready and shoots on the first
// update that finds one. Ally and bow are separate entities, and `pose` gives both the same frame.
void Chmp1Quessa::on_create() {
  x = kX;
  y = kY;
  show("chmp1_quessa", 0);
  pose(false);
  world().create<Chmp1QuessaGun>(Chmp1QuessaGun::kX, Chmp1QuessaGun::kY);
}

void Chmp1Quessa::pose(bool attack) {
  // Each skin has two frames, idle then attack: skin 2 uses 4 and 5.
  double f = 2 * game_state(*this).quessa_skin + (attack ? 1 : 0);
  frame = f;
  world().each<Chmp1QuessaGun>([f](Chmp1QuessaGun& g) { g.frame = f; });
}

void Chmp1Quessa::on_update() {
  GameState& gs = game_state(*this);
  step += 1;
  if (gs.quessa_apd < kFastestPeriod) gs.quessa_apd = kFastestPeriod;
  if (m_start.due(step, gs.quessa_apd)) gs.atk_quessa = 1;
  if (gs.atk_quessa != 1) return;
  std::optional<double> dir = quessa_target(world());
  if (!dir) return;
  Chmp1QuessaBullet* shot =
      world().create<Chmp1QuessaBullet>(Chmp1QuessaGun::kX, Chmp1QuessaGun::kY - 30);
  shot->speed = Chmp1QuessaBullet::kSpeed;
  shot->direction = *dir;
  double d = *dir;
  world().each<Chmp1QuessaGun>([d](Chmp1QuessaGun& g) { g.angle = d; });
  world().each<Chmp1QuessaBullet>([d](Chmp1QuessaBullet& b) { b.angle = d; });
  pose(true);
  gs.atk_quessa = 0;
  set_timer(0, period_frames(gs.quessa_apd));
  set_timer(1, kPoseFrames);
}

void Chmp1Quessa::on_timer(int n) {
  if (n == 0) game_state(*this).atk_quessa = 1;
  if (n == 1) pose(false);
}

void Chmp1Quessa::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 30, 0.5);
  draw_self(draw);
}

void Chmp1QuessaGun::on_create() {
  show("chmp1_quessa_gun", 0);
  // The ally's first `pose` call runs before the bow exists, so the bow sets its own idle frame
  // here.
  frame = 2 * game_state(*this).quessa_skin;
  angle = 70;
}

}  // namespace vm
