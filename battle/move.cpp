// The slowing field (see move.h).
#include "battle/move.h"

#include "battle/hero_voice.h"
#include "state/game_access.h"

namespace vm {

namespace {
// Its shimmer: the opacity is drawn anew each frame.
double shimmer(World& w) { return random(w).real(0.55, 0.6); }
}  // namespace

void Move::on_create() {
  show("move", 0);
  xscale = yscale = 20;
  angle = -10;
  alpha = shimmer(world());
  play_sound(world(), snd::kFieldLoop, true);
}

void Move::on_update() {
  alpha = shimmer(world());
  step += 1;
  if (step > kLength) {
    game_state(*this).slow = 0;
    destroy();
  }
}

}  // namespace vm
